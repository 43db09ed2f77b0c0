// How the cue ball moves. The physics knows neither friction nor spin, and its first contact is scripted so that a
// stroke comes out exactly as the guide showed it.
#pragma once

#include "engine/physics/contact.h"
#include "match/aim/guide.h"
#include "match/balls/ball_set.h"
#include "match/table_part.h"

namespace match {

class CueBall : public TablePart {
public:
    explicit CueBall(Table& table);

    /// Sends the ball along the guide's line, and tells the number of the ball that it will meet first, or 0.
    int launch(const AimLine& line, double power);
    /// Stops it where it is, with the cue beside it; the last stroke's spin and prediction are over.
    void rest();
    /// The same on the free spot nearest to `spot` that the rules allow.
    void placeNear(const engine::Vec3& spot);
    void resetCueBallToStart();
    /// Hidden between matches; it has another look in snooker.
    void show(bool shown);
    void showTrail(bool shown);
    /// Neither hidden nor lying in a pocket.
    bool inPlay() const { return cueBallParentTrans->active() && ball_.body->solid(); }

    /// The stop test waits for the twirl that a hard contact gives the mesh.
    bool isTwirling() const { return flight_.spinRotationY != 0; }
    /// Where the last stroke was played from.
    const engine::Vec3& cueBallPosOnHit() const { return flight_.cueBallPosOnHit; }
    /// How high the mesh floats while in hand, from 0 to 1.
    double lift() const { return cueBallVerticalAnimValue; }

    void fixedUpdate();
    void onContact(const engine::Contact& contact);
    void onTriggerEnter(const engine::Collider& trigger);
    void fallIntoPocket();
    void easeMesh();

private:
    /// The prediction made at the stroke, and how much of it has come about.
    struct Flight {
        engine::Vec3 cueBallPosOnHit{};
        engine::Vec3 cueBallHitVector{};
        engine::Vec3 aimColRingPosOnHit{};
        engine::Vec3 cueBallReboundVector{};
        engine::Vec3 lastTargetVector{};
        double angleOnHit = 0;
        /// Draw and follow are as strong as the stroke was.
        double power = 0;
        /// The speed of the stroke, slowed in step with the ball.
        double velocityOnHit = 0;
        /// Set until the scripted contact has run.
        engine::Handle<engine::Node> firstTargetBallToHit;
        /// The first ball or cushion has been met.
        bool collidedWithSide = false;
        bool spinApply = false;
        /// Degrees a step.
        double spinRotationY = 0;
    };

    void meetPredictedBall();
    void spreadTheRack(const Ball& struck);
    void setCueBallNonKinematicInvoke();
    void meetCushion(const engine::Vec3& normal);
    void meetBall(const Ball& other);
    void twirl();

    const Ball& ball_;
    engine::Handle<engine::Node> cueBallParentTrans;
    engine::Handle<engine::Node> cueBallMashParentTrans;
    Flight flight_;
    double cueBallVerticalAnimValue = 0;
    double cueBallVerticalAnimVel = 0;
};

}  // namespace match
