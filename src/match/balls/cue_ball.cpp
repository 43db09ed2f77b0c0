#include "match/balls/cue_ball.h"

#include <array>
#include <cmath>

#include "engine/core/timers.h"
#include "engine/physics/physics.h"
#include "framework/levels/level_static_data.h"
#include "match/aim/lines.h"
#include "match/balls/pockets.h"
#include "match/measures.h"
#include "match/rules/rules.h"
#include "match/table.h"

namespace match {
using namespace engine;
namespace {

/// The script takes over this far before the predicted contact.
constexpr double kScriptLead = 0.3;
/// A contact faster than this sets the ball twirling.
constexpr double kHardContact = 15;
constexpr double kTwirl = 10, kTwirlLostPerStep = 0.1;
/// Draw and follow: the push per step at full power and spin, and how it fades.
constexpr double kSpinPush = 2, kSpinKeptPerStep = 0.94;
/// How much stronger the spin item makes them.
constexpr double kSpinItemFactor = 1.5;

/// The indexes of the balls that the break pushes, to open the rack.
std::array<int, 4> breakForceArray(GAME_MODE mode) {
    if (mode == GAME_MODE::UK_EIGHT_BALL) return {1, 7, 8, 9};
    if (mode == GAME_MODE::NINE_BALL) return {1, 2, 11, 11};
    return {2, 7, 8, 11};
}

/// The share of its speed that the cue ball keeps from a cut; even a full hit leaves it a little.
double shareKept(double cut) {
    constexpr double kFullHit = 8, kKeptFromFullHit = 0.11;
    return cut > kFullHit ? cut / 90 : kKeptFromFullHit;
}

bool cushionBetween(const Vec3& from, const Vec3& to) {
    constexpr double kRadius = 0.4 * ballScale;
    const double reach = glm::distance(from, to) - kBallRadius;
    return Physics::get().sphereCast(from, kRadius, directionOf(to - from), reach, tableSideLayerMask).has_value();
}

}  // namespace

CueBall::CueBall(Table& table)
    : TablePart(table),
      ball_(table.balls.cue),
      cueBallParentTrans(&ball_.node->at("parent")),
      cueBallMashParentTrans(&ball_.node->at("parent/meshParent")) {}

int CueBall::launch(const AimLine& line, double power) {
    constexpr double kSpeedAtFullPower = 100;
    const double speed = kSpeedAtFullPower * power;
    flight_ = {.cueBallPosOnHit = ball_.position(),
               .cueBallHitVector = table_.cue.forward(),
               .aimColRingPosOnHit = line.guideColRingPosVec,
               .cueBallReboundVector = line.cueBallDirection,
               .lastTargetVector = line.lastTargetVector,
               .power = power,
               .velocityOnHit = speed};
    ball_.body->setVelocity(flight_.cueBallHitVector * speed);

    const auto hit = Physics::get().sphereCast(ball_.position(), S_CAST_RADIUS_BIG, flight_.cueBallHitVector,
                                               kCastReach, ballsLayerMask);
    // A ball that lies beyond the first cushion is left to the physics; the script would move it from afar.
    if (!hit || !line.ball) return 0;
    flight_.firstTargetBallToHit = &hit->collider->node();
    flight_.angleOnHit = angleBetween(flight_.cueBallHitVector, -hit->normal);
    return ballNumberOf(*hit->collider);
}

void CueBall::placeNear(const Vec3& spot) {
    const auto allowed = [this](const Vec3& each) { return table_.hand.allows(each); };
    ball_.body->setKinematic(false);
    ball_.placeAt(table_.balls.nearestFreeSpot(atHeight(spot, kBallHeight), ball_, allowed));
    rest();
}

void CueBall::rest() {
    ball_.body->setVelocity(kZero);
    flight_ = {.cueBallPosOnHit = flight_.cueBallPosOnHit};
    table_.cue.moveToBall();
}

void CueBall::resetCueBallToStart() {
    const bool snooker = table_.rack.gameMode == GAME_MODE::SNOOKER;
    placeNear(snooker ? CUEBALL_START_SNOOKER_POS + kRight * kSnookerStartAside : CUEBALL_START_POS);
}

void CueBall::show(bool shown) {
    const bool snooker = table_.rack.gameMode == GAME_MODE::SNOOKER;
    cueBallParentTrans->setActive(shown);
    cueBallMashParentTrans->at("type0").setActive(!snooker);
    cueBallMashParentTrans->at("type1").setActive(snooker);
    if (shown) return;
    // Out of sight it must not roll on into a pocket.
    ball_.body->setKinematic(true);
    flight_ = {};
    showTrail(false);
}

void CueBall::showTrail(bool shown) { ball_.node->at("FX_BALL_Trail").setActive(shown); }

void CueBall::fixedUpdate() {
    flight_.velocityOnHit *= ball_.damp();
    ball_.roll(*cueBallMashParentTrans);

    if (double& turn = flight_.spinRotationY; turn != 0) {
        cueBallMashParentTrans->rotate({0, turn, 0});
        turn -= std::copysign(kTwirlLostPerStep, turn);
        if (std::abs(turn) < kTwirlLostPerStep / 10) turn = 0;
    }

    if (flight_.firstTargetBallToHit) {
        const double toContact = glm::distance(flight_.cueBallPosOnHit, flight_.aimColRingPosOnHit);
        if (glm::distance(flight_.cueBallPosOnHit, ball_.position()) > toContact - kScriptLead) meetPredictedBall();
    }

    if (flight_.spinApply) {
        double& spin = table_.aim.spinValues.y;
        const bool boosted = KV::Scripts::module::Game::LevelStaticData::get().PropertyRotate != 0;
        const double push = boosted && !table_.play.aiPlaying ? kSpinPush * kSpinItemFactor : kSpinPush;
        ball_.body->addImpulse(flight_.cueBallHitVector * flight_.power * push * spin);
        spin *= kSpinKeptPerStep;
    }
}

void CueBall::meetPredictedBall() {
    const Ball struck(*std::exchange(flight_.firstTargetBallToHit, nullptr));
    const double speed = flight_.velocityOnHit;
    const double passedOn = speed * std::abs(1 - flight_.angleOnHit / 90);

    if (!cushionBetween(ball_.position(), struck.position()))
        struck.body->setVelocity(flight_.lastTargetVector * passedOn);
    if (passedOn > kHardContact) twirl();
    if (table_.rack.strikeCount == 1) spreadTheRack(struck);
    table_.sounds.click(speed);
    ball_.body->setVelocity(flight_.cueBallReboundVector * shareKept(flight_.angleOnHit) * speed);

    flight_.collidedWithSide = flight_.spinApply = true;
    table_.referee.checkFirstLegalBallTouch(struck.number);
}

void CueBall::spreadTheRack(const Ball& struck) {
    constexpr double kShareOfSpeed = 0.5, kPause = 0.001;
    if (table_.rack.gameMode == GAME_MODE::SNOOKER || table_.rack.isLevel()) return;
    for (const int index : breakForceArray(table_.rack.gameMode)) {
        const Ball& pushed = table_.balls.all()[index];
        if (pushed.number == struck.number || !pushed.onTable()) continue;
        pushed.body->setVelocity(flight_.lastTargetVector * flight_.velocityOnHit * kShareOfSpeed);
    }
    ball_.body->setKinematic(true);
    GameTimers::get().once(kPause, {this, &CueBall::setCueBallNonKinematicInvoke});
}

void CueBall::setCueBallNonKinematicInvoke() {
    constexpr double kShareOfSpeed = 0.2;
    ball_.body->setKinematic(false);
    ball_.body->setVelocity(flight_.cueBallReboundVector * flight_.velocityOnHit * kShareOfSpeed);
}

void CueBall::twirl() { flight_.spinRotationY = kTwirl * getRandomOneOrMinusOne(); }

void CueBall::onContact(const Contact& contact) {
    if (table_.play.bGameOver || table_.play.bBallInHand) return;
    Node& other = contact.other.node();
    if (other.tag == kBallTag) meetBall(Ball(other));
    if ((other.tag == kCushionTag || other.tag == kJawTag) && !ball_.isBelowCloth()) meetCushion(contact.normal);
}

void CueBall::meetCushion(const Vec3& normal) {
    const bool first = !std::exchange(flight_.collidedWithSide, true);
    if (table_.rack.isLevel()) return;

    // The ball is a hair wider than the guide's cast. When it brushed something on the way, this is not the contact
    // that the guide showed, and moving there would be a jump.
    const Vec3& predicted = flight_.aimColRingPosOnHit;
    const bool asPredicted = !flight_.firstTargetBallToHit && glm::distance(ball_.position(), predicted) < kScriptLead;
    if (first && asPredicted && table_.balls.isClear(predicted, ball_)) {
        ball_.node->setPosition(predicted);
        ball_.body->setVelocity(flight_.cueBallReboundVector * ball_.body->speed());
    }
    table_.rack.shot.cueRailHit = true;
    flight_.spinApply = false;
    flight_.spinRotationY = 0;
    table_.sounds.thud(ball_, normal);
}

void CueBall::meetBall(const Ball& other) {
    // A fast ball crosses the script's lead within one step.
    if (other.node == flight_.firstTargetBallToHit) return meetPredictedBall();

    if (std::max(ball_.body->speed(), other.body->speed()) > kHardContact) {
        twirl();
    } else if (flight_.spinRotationY > 0) {
        flight_.spinRotationY = 0;
    }
    if (!table_.rack.shot.firstBallTouched) {
        if (flight_.firstTargetBallToHit || table_.play.ballIsStanding) return;
        // A ball on the cushion can be met a hair before the cushion that the guide showed.
        flight_.collidedWithSide = true;
        table_.referee.checkFirstLegalBallTouch(other.number);
    }
    table_.sounds.click(ball_.body->speed());
}

void CueBall::onTriggerEnter(const Collider& trigger) {
    if (trigger.node().name == kPotTrigger) fallIntoPocket();
    if (trigger.node().name == kPotSoundTrigger && !table_.play.bGameOver) table_.sounds.holesSoundTriggerOnEnter();
}

void CueBall::fallIntoPocket() {
    ball_.placeAt(ball_.position());
    ball_.body->setSolid(false);
    rest();
    if (!table_.play.bGameOver) potCueBall(table_.rack);
}

void CueBall::easeMesh() {
    constexpr double kLiftTime = 0.15, cueBallVerticalAnimTopVal = 1;
    const double elapsed = Clock::get().gameDelta();
    const double height = table_.play.bBallInHand ? cueBallVerticalAnimTopVal : 0;
    cueBallVerticalAnimValue = smoothDamp(cueBallVerticalAnimValue, height, cueBallVerticalAnimVel, kLiftTime, elapsed);
    // Once it has landed it is left alone, or each frame would count as a jump and spoil the smoothing of its roll.
    constexpr double kLanded = 1e-3;
    cueBallMashParentTrans->setLocalPosition(cueBallVerticalAnimValue < kLanded ? kZero
                                                                                : kUp * cueBallVerticalAnimValue);
}

}  // namespace match
