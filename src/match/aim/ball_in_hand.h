// Placing the cue ball by hand.
#pragma once

#include "engine/scene/node.h"
#include "match/table_part.h"

namespace match {

class BallInHand : public TablePart {
public:
    explicit BallInHand(Table& table);

    void goToBallInHand();
    /// The OK button: leaves the ball on the nearest free spot and starts aiming.
    void onClickPlaceCueOkBtn();
    /// In practice, takes the cue ball back in hand.
    void onClickReplaceCueBtn();
    /// Takes the ball out of the hand, and the ring and the button off the screen.
    void putDown();

    /// Whether the rules let the cue ball be placed there.
    bool allows(const engine::Vec3& spot) const;
    void update();

private:
    /// The nearest spot on the table and, where it applies, behind the head line.
    engine::Vec3 limiCheckBallInHand(const engine::Vec3& spot) const;
    /// The same, and within the D where that applies.
    engine::Vec3 limitBallInHand(engine::Vec3 spot) const;
    engine::Vec3 draggedSpot();
    void placeRing();

    /// Follows the finger even over other balls; the cue ball follows it wherever there is room.
    engine::Handle<engine::Node> CheckBallInHand;
    engine::Handle<engine::Node> ballInHandIndicatorObj;
};

}  // namespace match
