/*
 * Lets the player move the cue ball about before a stroke and keeps it where the rules allow.
 * goToBallInHand opens this state, update moves the ball while it lasts, and putDown closes it,
 * mostly by way of the OK button. The drag comes from Aim and its directions from the cue or, seen
 * from above, from the table's axes. Each new spot passes through limitBallInHand before the ball
 * is placed.
 */
#include "match/aim/ball_in_hand.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "framework/levels/level_static_data.h"
#include "match/measures.h"
#include "match/table.h"

namespace match {
using namespace engine;
using KV::Scripts::module::Game::LevelStaticData;
namespace {

constexpr double kUnitsPerDegreeOfDrag = 0.5;

bool playsFromTheD(const Rack& rack) {
    return rack.gameMode == GAME_MODE::UK_EIGHT_BALL || rack.gameMode == GAME_MODE::SNOOKER;
}

}  // namespace

BallInHand::BallInHand(Table& table)
    : TablePart(table),
      CheckBallInHand(&sceneObject("CheckBallInHand")),
      ballInHandIndicatorObj(&sceneObject("ballInHandIndicator")) {}

void BallInHand::goToBallInHand() {
    constexpr double kProxyHeight = 2;
    // The state is kept in two places, and putDown has to clear both.
    table_.play.bBallInHand = LevelStaticData::get().isBallInHand = true;
    table_.cue.putAside();
    // Outside the top view draggedSpot moves the ball along the cue's axes, so the cue must agree
    // with the aim.
    table_.cue.setYaw(table_.aim.yaw());
    table_.guide.showGuideWithType(GUIDE_TYPE::NO);
    table_.stroke.showPowerMeter(false);
    table_.cameras.onBallInHand(true);
    table_.balls.setAllBallKinematic(true);

    placeRing();
    ballInHandIndicatorObj->setActive(true);
    CheckBallInHand->setPosition(table_.balls.cue.position() + kUp * kProxyHeight);
    CheckBallInHand->setActive(true);
    table_.menu.showOkButton(true);
}

void BallInHand::onClickReplaceCueBtn() {
    table_.tellDisplay(&MatchDisplay::SetActive, false);
    goToBallInHand();
}

// Leaves the camera, guide, cue and power meter as goToBallInHand set them; the caller brings them
// back.
void BallInHand::putDown() {
    table_.play.bBallInHand = LevelStaticData::get().isBallInHand = false;
    table_.balls.setAllBallKinematic(false);
    ballInHandIndicatorObj->setActive(false);
    CheckBallInHand->setActive(false);
    table_.menu.showOkButton(false);
}

void BallInHand::onClickPlaceCueOkBtn() {
    Play& play = table_.play;
    if (play.bGameOver) return;
    // The final spot is settled while the balls are still kinematic, and before the aim is taken
    // from it.
    if (play.bBallInHand) table_.cueBall.placeNear(table_.balls.cue.position());
    putDown();
    play.canRePlaceCueBall = true;
    if (table_.rack.strikeCount == 0) table_.setup.aimAtFirstBall();
    table_.cameras.onBallInHand(false);
    table_.showTurnControls();
}

Vec3 BallInHand::limiCheckBallInHand(const Vec3& spot) const {
    const Rack& rack = table_.rack;
    const double headLine = (rack.gameMode == GAME_MODE::SNOOKER ? CUEBALL_START_SNOOKER_POS : CUEBALL_START_POS).z;
    const bool behindTheLine =
        playsFromTheD(rack) || (rack.strikeCount == 0 && !rack.isLevel()) || !table_.play.ballsReplaced;
    // The head side has the lower z, so the head line replaces the upper limit. The height passes
    // through unchanged.
    return {std::clamp(spot.x, -MAX_PLAY_AREA_LIMIT.x, MAX_PLAY_AREA_LIMIT.x), spot.y,
            std::clamp(spot.z, -MAX_PLAY_AREA_LIMIT.z, behindTheLine ? headLine : MAX_PLAY_AREA_LIMIT.z)};
}

Vec3 BallInHand::limitBallInHand(Vec3 spot) const {
    constexpr double kRadiusOfTheD = 4.5;
    const Vec3 offset = spot - CUEBALL_START_POS;
    if (playsFromTheD(table_.rack) && glm::length(offset) > kRadiusOfTheD) {
        // A spot off the centre by (3, 0, -6) is 6.71 away and is drawn in to about (2.01, 0,
        // -4.02). The clamp below then cuts off what lies beyond the head line.
        spot = CUEBALL_START_POS + directionOf(offset) * kRadiusOfTheD;
    }
    return limiCheckBallInHand(spot);
}

// A spot is allowed if the limits leave it where it is. Other balls on it are not looked for.
bool BallInHand::allows(const Vec3& spot) const {
    constexpr double kRounding = 1e-6;
    return glm::distance(limitBallInHand(spot), spot) < kRounding;
}

Vec3 BallInHand::draggedSpot() {
    const Vec3 ball = table_.balls.cue.position();
    const glm::dvec2 drag = table_.aim.drag() * kUnitsPerDegreeOfDrag;
    if (drag == glm::dvec2(0)) return ball;
    if (!table_.cameras.isTopView()) return ball + table_.cue.right() * drag.x + table_.cue.forward() * drag.y;

    const Vec3 wanted = CheckBallInHand->position() + Vec3(drag.y, 0, -drag.x);
    // The proxy moves even when the ball can't, so the ball can jump to the far side of an
    // obstacle once the way down to the cloth is clear.
    CheckBallInHand->setPosition(limiCheckBallInHand(wanted));
    const auto below =
        Physics::get().sphereCast(wanted, S_CAST_RADIUS_FULL, -kUp, kCastReach, ballLineLayerMask | clothLayerMask);
    return below && below->collider->layer() == clothLayerMask ? atHeight(wanted, ball.y) : ball;
}

void BallInHand::update() {
    if (table_.play.aiPlaying) return;
    // The ball goes first, since the cue and the ring take their places from it. The limits apply
    // even without a drag.
    table_.balls.cue.placeAt(limitBallInHand(draggedSpot()));
    table_.cue.moveToBall();
    placeRing();
}

void BallInHand::placeRing() {
    constexpr double kDegreesPerSecond = 50, kPulsePace = 2, kPulseGrowth = 4;
    const Clock& clock = Clock::get();
    Node& ring = *ballInHandIndicatorObj;
    // The scale runs from 1 to 5 and back in 4 seconds: at 1 second it is 3, at 2 seconds 5.
    const double pulse = 1 + pingPong(kPulsePace * clock.gameTime(), kPulseGrowth);
    ring.setPosition(atHeight(table_.balls.cue.position(), ring.position().y));
    ring.rotate({0, kDegreesPerSecond * clock.gameDelta(), 0});
    ring.setLocalScale({pulse, 1, pulse});
    ring.at("mesh").setLocalScale({table_.cueBall.lift(), table_.cueBall.lift(), 1});
}

}  // namespace match
