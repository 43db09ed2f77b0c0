/*
 * Turns touches into a share of the bar, and that share into a value between min and max. A touch
 * on the slider itself places the value directly, while the grip and the "button" have their own
 * presses and share one drag. All of them end in `slideTo`, which tells the listeners only when
 * the value really changes.
 */
#include "engine/ui/slider.h"

#include "engine/ui/markup.h"

namespace engine::ui {

Slider::Slider() {
    constexpr double kHalfWay = 50;
    value_ = kHalfWay;
    opaque = true;
}

void Slider::read(const Markup& markup) {
    Gauge::read(markup);
    markup.read("whole", wholeNumbers);
    markup.read("changeOnClick", changeOnClick);

    const auto bind = [this](Widget* part, void (Slider::*press)(TouchEvent&)) {
        if (!part) return;
        part->onTouchBegin.add({this, press});
        part->onTouchMove.add({this, &Slider::drag});
        part->onTouchEnd.add({this, &Slider::release});
    };
    bind(find("grip"), &Slider::pressGrip);
    bind(find("button"), &Slider::pressButton);
    if (find("button") && !find("grip")) markup.element.fail("a slider with a \"button\" needs a \"grip\"");
}

Widget* Slider::rider() const { return Gauge::rider() ? Gauge::rider() : find("grip"); }

void Slider::touched(TouchKind kind, TouchEvent& event) {
    if ((kind != TouchKind::Begin && kind != TouchKind::Move) || !changeOnClick || find("button")) return;
    event.captureTouch();
    // Measured from the end where the value is least. On a bar from 10 to 210 a touch at 60 gives
    // 50 / 200 = 0.25; reversed, it gives -150 / 200, negated to 0.75.
    slideTo(shareOf(rootToLocal(event.position) - (reversed_ ? track().end() : track().origin)));
}

void Slider::pressGrip(TouchEvent& event) {
    // Otherwise the press would reach `touched` and make the value jump to the finger.
    event.stopPropagation();
    event.captureTouch();
    gripPressedAt_ = rootToLocal(event.position);
    fractionAtGripPress_ = fraction();
}

void Slider::pressButton(TouchEvent& event) {
    event.captureTouch();
    const Widget& grip = at("grip");
    if (changeOnClick) slideTo(1 + shareOf(grip.rootToLocal(event.position) - grip.area().centre()));
}

void Slider::drag(TouchEvent& event) {
    // Measured from the press and not from the last move, so a finger that overshoots an end must
    // come back before the value leaves it.
    slideTo(fractionAtGripPress_ + shareOf(rootToLocal(event.position) - gripPressedAt_));
}

float Slider::shareOf(Vec2 distance) const {
    // The minimum of 1 avoids a division by zero on a bar without length.
    const float share = distance[axis()] / std::max(track().size[axis()], 1.0f);
    return reversed_ ? -share : share;
}

void Slider::slideTo(float share) {
    double wanted = glm::mix(min(), max(), double(std::clamp(share, 0.0f, 1.0f)));
    if (wholeNumbers) wanted = std::round(wanted);
    if (wanted == value()) return;
    setValue(wanted);
    onChanged();
}

}  // namespace engine::ui
