// The base of every screen and popup. Open one with `openScreen` (layer_manager.h); the layer then owns it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/ui/group.h"
#include "framework/event_manager.h"

/// How `createUIAsync` builds a screen.
struct ScreenOptions {
    bool isVisible = true;
    /// Puts `AddEvents` and the ready handler off to the next timer tick, so that the opener can set fields first.
    bool isDelay = false;
    /// The view takes the size of the screen, and follows it.
    bool isMatch = true;
    /// The pop-up and pop-down sounds.
    bool isPlaySound = true;
};

/// A screen's root widget. Unlike a Handle it can still be used, to no effect, once the screen has been disposed.
class ScreenView {
public:
    ScreenView() = default;
    explicit ScreenView(engine::ui::Group& view) : view_(&view), life_(view.life()) {}

    /// Whether it is built and not disposed.
    explicit operator bool() const { return life_ && *life_ == engine::Life::Live; }
    /// Throws for a screen that never built a view.
    engine::ui::Group& operator*() const;
    engine::ui::Group* operator->() const { return &**this; }

private:
    engine::ui::Group* view_ = nullptr;
    std::shared_ptr<const engine::Life> life_;
};

/// A derived constructor stores its arguments and then calls `createUIAsync`. Keep a screen in a Handle.
class BaseSprite : public engine::Tracked {
public:
    using CallBack = engine::Action;

    ~BaseSprite() override;

    ScreenView mainView;
    bool hasDispose() const { return isDisposed(); }

    /// For joining and leaving the event bus.
    virtual void AddEvents() {}
    virtual void RemoveEvents() {}
    /// Closes the screen at once, from anywhere, its own constructor included. The memory goes at the end of the frame,
    /// and with it every listener and timer that the screen owns.
    virtual void dispose();
    virtual void SetActive(bool value);

    // Timers on real time that end with the screen; scheduling an equal callback again restarts it. A timer that is to
    // outlive the screen goes to engine::UiTimers, without an owner.

    void doOnce(double interval, const CallBack& callback) { doNum(interval, 1, callback); }
    void doLoop(double interval, const CallBack& callback);
    void doNum(double interval, int num, const CallBack& callback);
    void doFrame(const CallBack& callback) { doLoop(0, callback); }
    void clearTimer(const CallBack& callback);
    void clearAllTime();

protected:
    /// Builds the view on top of the open screens, then runs `AddEvents` and `callback`, the ready handler.
    void createUIAsync(const std::string& packgeName, const std::string& uiName, CallBack callback,
                       const ScreenOptions& options = {});
    /// Joins the event bus until the screen is disposed.
    void listen(const std::string& eventName, const Event_CallBack& listener);
    /// Puts a new instance of an effect or cue model into one of the view's holders.
    engine::Node& showEffect(std::string_view holderPath, const std::string& effect, double scale = 1);

private:
    void becomeReady();

    std::vector<CallBack> timeList;
    std::vector<std::pair<std::string, Event_CallBack>> listening_;
    CallBack call;
    bool isPlaySound = false;
};
