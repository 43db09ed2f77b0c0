/*
 * Runs a slot through a push list, one item at a time. OnClick gives back the item held, takes the
 * next, and shows it from the cache or starts the download routine. Both ways end in playVideo or
 * showImage, which report the exposure, set isLoaded and let SetVisible reveal the slot. update
 * counts seconds and moves videos on through OnClick as well. dataIndex marks the item held, and
 * is negative when there is none.
 */
#include "native/promo/push_item.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "native/areas/xyx_manager.h"
#include "native/promo/promo_files.h"

using namespace engine;
namespace fs = std::filesystem;
namespace {

fs::path imageCacheOf(const std::string& url) { return promo::imageCacheFolder() / (promo::cacheName(url) + ".png"); }
fs::path videoCacheOf(const std::string& url) { return promo::videoCacheFolder() / (promo::cacheName(url) + ".mp4"); }

Zr::XyxManager& promotion() { return *Zr::XyxManager::Instance(); }

}  // namespace

PushItem::PushItem(ui::Widget& bindObj, ui::Image& iconRawImage, ui::Image& videoImage)
    : bindObj(&bindObj), iconRawImage(&iconRawImage), videoImage(&videoImage) {
    // A video is shown for longer than it lasts.
    mediaPlayer.loop = true;
}

void PushItem::Init() {
    // The scale is read once, before SetVisible or OnClick first sets it to zero; a later reading
    // could take that zero for the designed scale.
    if (std::exchange(isInited, true) || !bindObj) return;
    showScaleV3 = bindObj->scale;
}

void PushItem::start() {
    logInfo("PushItem Start~~~~~~~~~~");
    for (const fs::path& folder : {promo::videoCacheFolder(), promo::imageCacheFolder()}) {
        std::error_code failure;
        fs::create_directories(folder, failure);
    }
    if (bindObj) bindObj->onClick.add({this, [this] { OnClick(); }});
    // With dataIndex still -1 this reports no click and gives nothing back; it only takes the
    // first item.
    OnClick(true);
    mediaPlayer.onFinished.add({this, [this] { OnMediaPlayerEvent(MediaPlayerEvent::FinishedPlaying); }});
}

void PushItem::SetVisible(bool v) {
    logInfo("SetVisible : {}", v);
    isVisible = v;
    Init();
    // An unloaded item is kept at zero scale, so the slot does not appear before its picture or
    // first frame is there.
    if (bindObj) bindObj->scale = v && isLoaded ? showScaleV3 : Vec2(0);
    v ? mediaPlayer.play() : mediaPlayer.pause();
}

void PushItem::OnClick(bool isHandleClick) {
    logInfo("OnClick {}", isHandleClick);
    cLoopTime = 0;
    // What was on its way for the item before is of no use now.
    if (loading_) loading_->stop();
    if (dataIndex >= 0) {
        // The click is reported while xyxItem still describes the old item. That item then goes
        // back before the next is asked for, so the slot never holds two.
        if (isHandleClick) HandleClick();
        promotion().PushToEnablePushData(dataIndex, pushKey);
    }
    mediaPlayer.close();
    isLoaded = false;

    dataIndex = promotion().GetEnablePushIndex(pushKey);
    if (dataIndex < 0) {
        if (bindObj) bindObj->visible = false;
        return;
    }
    xyxItem = promotion().GetPushData(dataIndex, pushKey);
    if (bindObj) {
        bindObj->scale = Vec2(0);
        bindObj->visible = true;
    }
    fileType = GetFileType(xyxItem.icon);
    if (videoImage) videoImage->visible = fileType == XYXFileType::Video;
    if (iconRawImage) iconRawImage->visible = fileType != XYXFileType::Video;

    if (fileType == XYXFileType::Video) {
        if (const fs::path file = videoCacheOf(xyxItem.icon); promo::useCacheFile(file)) {
            logInfo("PushItem OnClick : {}", file.string());
            return playVideo(file);
        }
    } else if (const fs::path file = imageCacheOf(xyxItem.icon); const auto cached = promo::readCacheFile(file)) {
        // A cache file that does not decode is fetched again, and replaced.
        if (auto picture = promo::pictureOf(*cached, pictureRoom())) {
            logInfo("PushItem OnClick : {}", file.string());
            return showImage(std::move(picture));
        }
    }
    // Reached when the cache gave nothing to show. The index goes along so that the routine can
    // tell whether the slot has moved on.
    loading_ = startRoutine(download(dataIndex));
}

void PushItem::HandleClick() {
    logInfo("handleClick : {}", dataIndex);
    promotion().handleClick(xyxItem);
}

void PushItem::Loop() {
    if (isVisible && fileType == XYXFileType::Video) OnClick(false);
}

PushItem::XYXFileType PushItem::GetFileType(const std::string& url) {
    return url.ends_with("mp4") ? XYXFileType::Video : XYXFileType::Image;
}

fs::path PushItem::SaveImageCache(const std::string& url, promo::Download& picture) {
    fs::path file = imageCacheOf(url);
    return picture.keepAs(file) ? file : fs::path();
}

fs::path PushItem::SaveVideoCache(const std::string& url, promo::Download& video) {
    std::error_code failure;
    if (fs::file_size(video.file(), failure) == 0 || failure) {
        logError("SaveVideoCache:data length is 0");
        return {};
    }
    fs::path file = videoCacheOf(url);
    // A throwaway player tests the file where it was downloaded, because keepAs moves it away. A
    // video that does not open never reaches the cache.
    if (!VideoPlayer().open(video.file()) || !video.keepAs(file)) return {};
    return file;
}

void PushItem::update() {
    const double realDelta = Clock::get().realDelta();
    if (fileType == XYXFileType::Video) mediaPlayer.advance(realDelta);
    // Whole seconds are taken out and the rest is carried over: a sum of 2.5 gives two heartbeats
    // and leaves 0.5.
    for (unscaledTime += realDelta; unscaledTime >= 1; unscaledTime -= 1) heartbeat();
}

void PushItem::heartbeat() {
    if (!isVisible) return;
    // The count starts at the last OnClick, not at the first frame, and leaves out time spent
    // hidden. The 15th heartbeat moves a video on; a picture is counted too but stays until it is
    // clicked.
    if (++cLoopTime >= loopTime && fileType == XYXFileType::Video) OnClick(false);
}

void PushItem::onDestroy() {
    // Quitting sets dataIndex to -1 beforehand, so nothing is given back then.
    if (dataIndex < 0) return;
    if (const auto manager = Zr::XyxManager::Instance()) manager->PushToEnablePushData(dataIndex, pushKey);
}

/// The player has decoded the first frame by the time it has opened.
void PushItem::playVideo(const fs::path& file) {
    if (!mediaPlayer.open(file)) return;
    const PixelSize size = mediaPlayer.size();
    if (videoImage) videoImage->setPicture(std::make_shared<Picture>(mediaPlayer.texture(), Vec2(size.x, size.y)));
    // Reported here and not in SetVisible, so hiding and showing the same item again does not
    // count as another exposure.
    reportExposure();
    isLoaded = true;
    OnMediaPlayerEvent(MediaPlayerEvent::Started);
}

void PushItem::showImage(std::shared_ptr<const Picture> picture) {
    if (iconRawImage) iconRawImage->setPicture(std::move(picture));
    reportExposure();
    isLoaded = true;
    // While the slot is hidden only isLoaded is set, and the next SetVisible(true) reveals the
    // picture.
    if (isVisible) SetVisible(true);
}

void PushItem::reportExposure() { promotion().Exposure(xyxItem.adShowUrl, xyxItem.icon); }

void PushItem::OnMediaPlayerEvent(MediaPlayerEvent event) {
    // The player loops, so the end of a video changes nothing; heartbeat decides when to move on.
    if (event == MediaPlayerEvent::FinishedPlaying) return logInfo("OnMediaPlayerEvent FinishedPlaying");
    logInfo("OnMediaPlayerEvent Started");
    if (isVisible) SetVisible(true);
}

Vec2 PushItem::pictureRoom() const { return iconRawImage ? iconRawImage->size() : Vec2(promo::kLargestPictureSide); }

Routine PushItem::download(int index) {
    // Copied before the wait, since xyxItem and fileType may belong to another item by the time
    // the download ends.
    const std::string url = xyxItem.icon;
    const XYXFileType type = fileType;
    const Vec2 room = pictureRoom();
    const auto fetched = promo::download(url, type == XYXFileType::Video ? promo::Media::Video : promo::Media::Picture);
    if (!fetched) co_return;
    co_await fetched->finished();
    if (!fetched->arrived()) co_return;
    if (index != dataIndex) co_return;
    logInfo("PushItem OnClick22 : {}", url);
    if (type == XYXFileType::Video) {
        if (const fs::path file = SaveVideoCache(url, *fetched); !file.empty()) playVideo(file);
    } else if (auto picture = promo::pictureOf(*fetched, room)) {
        SaveImageCache(url, *fetched);
        showImage(std::move(picture));
    } else {
        logWarning("{} is not a picture", url);
    }
}
