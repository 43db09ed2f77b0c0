// Buttons that depend on the SDK. A scene owns each behaviour, and names its widgets by their paths from the stage's
// root, such as "Sprite/MainUI/moreGameBtn".
//
//     <feedBack view="..." btn="..." panel="..."/>
//     <moreGame view="..." btn="..."/>
//     <videoWait mainButton="..." adImage="..." targetLevel="5"/>     adImage is optional
#pragma once

#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/io/element.h"
#include "engine/scene/component.h"
#include "engine/ui/widget.h"

/// A view that shows only on one channel, with a button in it. A screen is built anew each time it opens, so every
/// view that comes to stand at the path is taken up in its turn; let the layout hide it until then.
class ChannelButton : public engine::Behaviour {
protected:
    ChannelButton(const engine::Element& data, std::string channel)
        : channel_(std::move(channel)), view(data.text("view")), btn(data.text("btn")) {}

private:
    void start() override { bind(); }
    void update() override { bind(); }
    void bind();
    virtual void onClick() = 0;

    std::string channel_;
    std::string view;
    std::string btn;
    engine::Handle<engine::ui::Widget> bound_;
};

class FeedBack : public ChannelButton {
public:
    explicit FeedBack(const engine::Element& data) : ChannelButton(data, "vivo"), panel(data.text("panel")) {}

private:
    void onClick() override;

    std::string panel;
};

class MoreGame : public ChannelButton {
public:
    explicit MoreGame(const engine::Element& data) : ChannelButton(data, "oppo") {}

private:
    void onClick() override;
};

/// A button that shows while its video is ready, with a badge from the level after `targetLevel` on.
class VideoWait : public engine::Behaviour {
public:
    explicit VideoWait(const engine::Element& data);

    void CheckPlacement(const std::string& placement, int curLevel);
    void OnVideoRefresh(const std::string& placement, int curLevel);
    void SetButtonState(bool ready, int curLevel);

private:
    void awake() override;
    void onDestroy() override;

    std::string mainButton;
    std::optional<std::string> adImage;
    int targetLevel;
    std::string currentPlacement;
};
