// Turns the player's touches into the aim and the spin.
#pragma once

#include "engine/core/math.h"
#include "match/balls/ball_set.h"
#include "match/table_part.h"

namespace match {

class Aim : public TablePart {
public:
    using TablePart::TablePart;

    /// Off while a power control is held.
    bool camCanRotate = true;
    /// The legacy spin panel is open.
    bool spinSetOn = false;
    /// From -1 to 1: right, and follow. Draw and follow are used up as they act.
    glm::dvec2 spinValues{0, 0};
    /// Where the cue's tip sits on the ball.
    glm::dvec2 spinCuePos{0, 0};

    double yaw() const { return inputToRotValue.x; }
    double tilt() const { return inputToRotValue.y; }
    /// This frame's drag, in degrees to the right and up.
    const glm::dvec2& drag() const { return inputValues; }

    // Each frame, in this order
    void tapToAim();
    void readTouch();
    void turn();

    /// One step of the aim scroller.
    void SmallChangeAngel(int value);
    /// The spin control's thumb, from -100 to 100 with y up.
    void ChangeThumb(double x, double y);
    void resetSpinControl();
    void onClickSpinBtn();

    /// Turns the cue at once, without easing.
    void setYaw(double degrees);
    /// Sets a yaw that a search found; the next default re-aim leaves it alone, until the player aims.
    void holdFoundYaw(double degrees);
    void dropFoundYaw() { isAutoHole = false; }
    /// Turns the cue to a ball; without one the yaw stays.
    void resetCueAndCamDirection(const Ball* target);
    /// Turns the cue to the ball that the mode's first stroke goes for.
    void aimAtRack();
    /// Turns the cue to a ball that may be played, a reachable one if there is one.
    void doAutoTarget();
    /// Forgets the drag, its inertia and the last rack's spin.
    void reset();
    void stopTurning() { inputValues = {0, 0}; }

private:
    glm::dvec2 dragOf(engine::Vec2 pixels) const;
    const Ball* ballUnderTouch() const;

    glm::dvec2 inputValues{0, 0};
    /// Yaw and camera tilt.
    glm::dvec2 inputToRotValue{0, 30};
    double inputToRotTarget = 0;
    double inputToRotVel = 0;
    /// The turn of the drag's last frame, which a flick carries on.
    double flick_ = 0;
    bool camEasingActive = false;
    bool isSmallChange = false;
    bool isTouchOnUI = false;
    bool isAutoHole = false;

    engine::Handle<engine::Node> tapToAimBall;
    double tapToAimStartTime = -1;
};

}  // namespace match
