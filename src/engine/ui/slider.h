// A gauge that the player sets.
#pragma once

#include "engine/ui/gauge.h"

namespace engine::ui {

/// A press on the child "grip" starts a drag and goes no further up. A press elsewhere jumps to that place, unless the
/// slider has a child "button", which is then its only other touch area:
/// - a press on it sets the fraction to 1 plus the distance past the grip's centre, in bar lengths;
/// - a drag on it goes on from the last press on the grip or, if there never was one, from the slider's origin.
/// The two agree when the bar starts at the origin and an untouchable grip is centred on its far end. A "handle" then
/// shows the value, and leaves the grip where it is.
class Slider : public Gauge {
public:
    Slider();

    bool wholeNumbers = false;
    bool changeOnClick = true;
    /// The player has changed the value.
    Listeners<> onChanged;
    /// The player has let go of the grip or the "button".
    Listeners<> onReleased;

    void read(const Markup& markup) override;

protected:
    bool answersTaps() const override { return true; }
    void touched(TouchKind kind, TouchEvent& event) override;
    Widget* rider() const override;

private:
    void pressGrip(TouchEvent& event);
    void pressButton(TouchEvent& event);
    void drag(TouchEvent& event);
    void release() { onReleased(); }

    /// A distance along the bar as a change of the fraction.
    float shareOf(Vec2 distance) const;
    void slideTo(float share);

    Vec2 gripPressedAt_{0, 0};
    float fractionAtGripPress_ = 0;
};

}  // namespace engine::ui
