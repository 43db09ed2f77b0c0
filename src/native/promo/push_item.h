// The push item: one slot that shows the SDK's promoted items of a push list in turn, as a picture or a video. A click
// on it hands the item to the SDK and moves on; a video also moves on after a while on screen.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/video.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "native/areas/push_data.h"
#include "native/promo/promo_files.h"

/// Its owner enables it while its slot is on screen. It holds one item of the list while it shows one, and gives it
/// back when it moves on or is destroyed.
class PushItem : public engine::Behaviour {
public:
    enum class XYXFileType { Video = 0, Image = 1 };

    static constexpr int loopTime = 15;

    /// `bindObj` is the slot, and is clicked. Inside it, `iconRawImage` shows pictures and `videoImage` the player's.
    PushItem(engine::ui::Widget& bindObj, engine::ui::Image& iconRawImage, engine::ui::Image& videoImage);

    /// Shows the item if its media are ready, and plays or pauses its video.
    void SetVisible(bool v);
    /// Shows the next item, after handing the one shown to the SDK.
    void OnClick() { OnClick(true); }
    void OnClick(bool isHandleClick);
    void HandleClick();
    /// A video on screen moves on at once.
    void Loop();

    static XYXFileType GetFileType(const std::string& url);
    /// Keeps a picture that has arrived and decoded as the cache file, and gives its path. Empty when it cannot be
    /// moved there: nothing is then cached.
    static std::filesystem::path SaveImageCache(const std::string& url, promo::Download& picture);
    /// The same for a video, which is kept only once the player has decoded its first frame.
    static std::filesystem::path SaveVideoCache(const std::string& url, promo::Download& video);

    engine::VideoPlayer mediaPlayer;
    std::string pushKey = Zr::kIconList;
    Zr::XYXItem xyxItem;
    int dataIndex = -1;
    int cLoopTime = 0;
    XYXFileType fileType = XYXFileType::Image;
    bool isVisible = true;
    bool isLoaded = false;

private:
    enum class MediaPlayerEvent { Started, FinishedPlaying };

    void awake() override { Init(); }
    void onEnable() override { SetVisible(true); }
    void onDisable() override { SetVisible(false); }
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationQuit() override { dataIndex = -1; }

    void Init();
    void heartbeat();
    void playVideo(const std::filesystem::path& file);
    void showImage(std::shared_ptr<const engine::Picture> picture);
    void reportExposure();
    /// The size in units that pictures are shown at.
    engine::Vec2 pictureRoom() const;
    void OnMediaPlayerEvent(MediaPlayerEvent event);
    engine::Routine download(int index);

    engine::Handle<engine::ui::Widget> bindObj;
    engine::Handle<engine::ui::Image> iconRawImage;
    engine::Handle<engine::ui::Image> videoImage;
    /// `bindObj`'s designed scale.
    engine::Vec2 showScaleV3{1, 1};
    bool isInited = false;
    /// Real time since the last heartbeat.
    double unscaledTime = 0;
    engine::Handle<engine::RunningRoutine> loading_;
};
