// Small motions for the widgets of the legacy canvas.
#pragma once

#include <functional>

#include "engine/ui/widget.h"

namespace match {

/// Run once a frame, by whoever owns its widget and for no longer than the widget stands.
using Animator = std::function<void()>;

/// A value that eases towards its target.
struct Eased {
    double smoothTime;
    double value = 0;
    double target = 0;
    double velocity = 0;

    float advance(double elapsed);
    /// On the menus' clock, which a pause does not stop.
    float advance();
};

/// How a widget leaves with its screen. Sliding takes it past the screen's left or top edge.
struct uiAnimator {
    bool animAlpha = true;
    bool animScaleX = false;
    bool animScaleY = false;
    bool animX = false;
    bool animY = false;

    /// From 0, at rest, to 1, gone.
    void pose(engine::ui::Widget& widget, double gone) const;
};

inline constexpr uiAnimator kSlidesLeft{.animX = true}, kSlidesUp{.animY = true};
inline constexpr uiAnimator kShrinks{.animScaleX = true, .animScaleY = true};

/// Opens a tab's page by fading it in, or its marker by widening it.
class uiTabAnimate {
public:
    explicit uiTabAnimate(bool forGroup) : forGroup_(forGroup), shown_{forGroup ? 0.3 : 0.1, 1, 1} {}

    void restart() { shown_.value = 0; }
    void update(engine::ui::Widget& widget);

private:
    bool forGroup_;
    Eased shown_;
};

/// Grows a spin panel out of the corner of the playing hand. The game's own spin control is the display's.
class uiAnimatorSpinControl {
public:
    void showSpinControl() { open_.value = 0, open_.target = 1; }
    void hideSpinControl() { open_.value = 1, open_.target = 0; }
    void update(engine::ui::Widget& panel, bool leftHanded);

private:
    Eased open_{0.14};
};

/// Swells and rocks, each at a pace of its own, on game time. It is an Animator.
struct uiBobAnim {
    explicit uiBobAnim(engine::ui::Widget& widget) : widget_(&widget) {}
    void operator()() const;

    bool animScale = true;
    double scaleSpeed = 5;
    float scaleAmount = 0.2f;
    bool animRotate = true;
    double rotateSpeed = 5;
    float rotateAmount = 10;

private:
    engine::Handle<engine::ui::Widget> widget_;
};
/// To and fro about its place, along `direction`.
Animator uiPingPongAnim(engine::ui::Widget& widget, engine::Vec2 direction, double speedVal = 30,
                        double distanceVal = 10);
/// Nudges an arrow the way it points.
Animator settingsArrowAnim(engine::ui::Widget& arrow, bool isRight);
/// Turns and pulses.
Animator rotateObject(engine::ui::Widget& widget, float rotationDir);
Animator blinkingText(engine::ui::Widget& widget);
/// Writes the frame rate, averaged over half a second.
Animator fps(engine::ui::Widget& label);

}  // namespace match
