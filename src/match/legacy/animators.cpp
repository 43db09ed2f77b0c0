/*
 * Computes widget poses from clocks, by easing a value, by a sine or by a to-and-fro swing. The
 * classes step an Eased on each update, so a second update in one frame would hurry them; the
 * functions return closures that refer to their widget without owning it. The spin panel, the bob
 * and the turning follow game time, while the swings, the tabs and the frame rate follow real
 * time.
 */
#include "match/legacy/animators.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/clock.h"
#include "engine/ui/group.h"
#include "match/legacy/extension_methods.h"

namespace match {
using namespace engine;
using namespace ExtensionMethods;
namespace {

float swing(double speed, double length) { return float(pingPong(Clock::get().realTime() * speed, length)); }

}  // namespace

float Eased::advance(double elapsed) { return float(value = smoothDamp(value, target, velocity, smoothTime, elapsed)); }
float Eased::advance() { return advance(Clock::get().realDelta()); }

void uiAnimator::pose(ui::Widget& widget, double gone) const {
    constexpr float kOvershoot = 1.1f;
    const float left = 1 - float(gone);
    if (animAlpha) widget.alpha = left;
    if (animScaleX) SetScaleX(widget, left);
    if (animScaleY) widget.scale.y = left;
    // For a widget at x 100 and 200 wide the centre is 200, so x shifts by -110 halfway and by
    // -220 when gone.
    const Vec2 away = (widget.position + widget.size() / 2.0f) * -kOvershoot * float(gone);
    if (animX) SetAnchoredPositionX(widget, away.x);
    if (animY) SetAnchoredPositionY(widget, away.y);
}

void uiTabAnimate::update(ui::Widget& widget) {
    const float shown = shown_.advance();
    if (forGroup_) {
        widget.alpha = shown;
    } else {
        SetScaleX(widget, shown);
    }
}

void uiAnimatorSpinControl::update(ui::Widget& panel, bool leftHanded) {
    constexpr Vec2 kCorner{50, 245}, kTravel{240, 40};
    constexpr float kNearlyClosed = 0.02f;
    const float open = panel.alpha = open_.advance(Clock::get().gameDelta());
    panel.scale = Vec2(open);
    // Closed, the panel's offset is (50, -245), and open it is (290, -285); a left hand negates x.
    panel.offset = (kCorner + kTravel * open) * Vec2(leftHanded ? -1 : 1, -1);
    // Easing only creeps up on 0, so a closing panel is hidden once it falls below 0.02. An
    // opening one shows from its first frame, however small, because its target is 1.
    panel.parent()->visible = open_.target == 1 || open >= kNearlyClosed;
}

void uiBobAnim::operator()() const {
    if (!widget_) return;
    const double time = Clock::get().gameTime();
    if (animScale) widget_->scale = Vec2(1 + float(std::sin(time * scaleSpeed)) * scaleAmount);
    if (animRotate) SetLocalEulerAnglesZ(*widget_, float(std::sin(time * rotateSpeed)) * rotateAmount);
}

Animator uiPingPongAnim(ui::Widget& widget, Vec2 direction, double speedVal, double distanceVal) {
    return [=, &widget] {
        // With a distance of 10 this runs from 5 to -5 along the direction, centred on the
        // widget's place.
        const Vec2 away = direction * (float(distanceVal) / 2 - swing(speedVal, distanceVal));
        // An axis that the direction leaves at 0 is not written, so its offset stays free for
        // other uses.
        if (direction.x != 0) SetAnchoredPositionX(widget, away.x);
        if (direction.y != 0) SetAnchoredPositionY(widget, away.y);
    };
}

Animator settingsArrowAnim(ui::Widget& arrow, bool isRight) { return uiPingPongAnim(arrow, {isRight ? -1 : 1, 0}); }

Animator rotateObject(ui::Widget& widget, float rotationDir) {
    constexpr double kDegreesPerSecond = 7, kPulseSpeed = 1.0 / 3, kPulse = 0.4;
    constexpr float kSmallest = 0.8f;
    return [=, &widget] {
        widget.rotation += rotationDir * float(kDegreesPerSecond * Clock::get().gameDelta());
        widget.scale = Vec2(kSmallest + swing(kPulseSpeed, kPulse));
    };
}

Animator blinkingText(ui::Widget& widget) {
    constexpr float kFaintest = 0.5f, kSpeed = 2;
    return [&widget] { widget.alpha = kFaintest + swing(kSpeed, 1 - kFaintest); };
}

Animator fps(ui::Widget& label) {
    constexpr double updateInterval = 0.5;
    return [&label, timeleft = updateInterval, accum = 0.0, frames = 0]() mutable {
        const double elapsed = Clock::get().realDelta();
        // A frame of no length would divide by zero below.
        if (elapsed <= 0) return;
        // The mean is of the rates of single frames: frames of 0.1 and 0.4 seconds write 6.25, not
        // the 4 that frames over time would give.
        accum += 1 / elapsed;
        ++frames;
        if ((timeleft -= elapsed) > 0) return;
        label.setText(fmt::format("  {:.2f}", std::exchange(accum, 0) / std::exchange(frames, 0)));
        timeleft = updateInterval;
    };
}

}  // namespace match
