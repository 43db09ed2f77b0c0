// How the computer aims and strikes. One chain of ticks runs at a time, and each ends in a stroke.
#include <cmath>

#include "engine/core/timers.h"
#include "match/aim/lines.h"
#include "match/rules/rules.h"
#include "match/table.h"

namespace match {
using namespace engine;
namespace {

// The searches turn the cue by a fixed step on each tick, so changing this changes their speed but
// not the angles they try.
constexpr double kTick = 0.01;
constexpr double kTurnsAfter = 0.1;
constexpr double kFullTurn = 360;

/// The free shot of UK 8-ball is of no use to the computer: it keeps to its own balls.
bool isOwnBall(Rack rack, int ball) {
    // The rack is passed by value, so the table's own free shot stays as it is.
    rack.groups.UK8BallFirstFreeShot = false;
    return isLegalFirstTouch(rack, ball);
}

// Gives the ball to face when no pot was chosen: the next in 9-ball, a ball on in snooker, the
// computer's own once groups are settled, and a solid before that. An empty list gives ball 1.
int kickTarget(const Rack& rack) {
    if (rack.gameMode == GAME_MODE::NINE_BALL) return rack.nineBallNextTarget + 1;
    const Groups& groups = rack.groups;
    const std::vector<int> balls = !rack.hasGroups()                                  ? rack.snookerBallsOn()
                                   : groups.ballsAssigned || groups.cleared(PLAYER_2) ? rack.ballsOf(PLAYER_2)
                                                                                      : rack.remaining(SOLID);
    return balls.empty() ? 1 : balls.front();
}

// The cue ball is not in the mask, so a cast may start from its centre.
std::optional<Hit> firstBallAlong(const Vec3& from, const Vec3& direction) {
    return Physics::get().sphereCast(from, S_CAST_RADIUS_BIG, direction, kCastReach, ballsLayerMask);
}

}  // namespace

// Needs aiBallNum to be set. The yaw kept here is the start from which the searches measure their
// full turn.
void Opponent::faceTarget() {
    turningFrom_ = yawOf(target().position() - table_.balls.cue.position());
    table_.cue.setYaw(turningFrom_);
}

double Opponent::forceToPot(const Vec3& pocket) const {
    constexpr double kDistanceAtFullPower = 70;
    const Vec3 ball = target().position();
    // A way of 20 to the ball and 15 on to the pocket gives 35 / 70, a force of 0.5.
    return (glm::distance(table_.balls.cue.position(), ball) + glm::distance(ball, pocket)) / kDistanceAtFullPower;
}

void Opponent::aiShoot(const Vec3& pocket) {
    constexpr double kClose = 4, kStepWhenClose = 0.02, kStep = 0.04;
    const Vec3 cueBall = table_.balls.cue.position(), ball = target().position();
    faceTarget();
    aisaTargetHole = pocket;
    // Starting from a full hit, the sign turns the cue to the side that sends the ball towards the
    // pocket. Each tick turns 0.04 degrees, or 0.02 when the balls are within 4 of each other.
    aiTurningSpeed =
        checkPointSide(cueBall, ball, pocket) * (glm::distance(cueBall, ball) > kClose ? kStep : kStepWhenClose);
    GameTimers::get().repeat(kTurnsAfter, kTick, {this, &Opponent::aiSetAngle});
}

void Opponent::aiSetAngle() {
    constexpr double kNearEnough = 2;
    Cue& cue = table_.cue;
    cue.setYaw(cue.yaw() + aiTurningSpeed);
    const auto hit = firstBallAlong(table_.balls.cue.position(), cue.forward());
    // The search gives up when the line meets no ball, meets one that may not be touched first, or
    // has gone all the way round. aiJustHitTargetBall then faces the target afresh.
    if (!hit || !isOwnBall(table_.rack, ballNumberOf(*hit->collider)) ||
        std::abs(cue.yaw() - turningFrom_) > kFullTurn) {
        return aiJustHitTargetBall();
    }
    // The struck ball leaves against the contact normal. Until that direction is within 2 degrees
    // of the way to the pocket, the next tick turns further.
    if (angleBetween(atHeight(aisaTargetHole - target().position(), 0), -hit->normal) >= kNearEnough) return;
    !isEasy() && foreseesScratch() ? aiJustHitTargetBall() : aiCueAnimStart(forceToPot(aisaTargetHole));
}

bool Opponent::foreseesScratch() const {
    constexpr double kTooNear = 9;
    // The guide is brought up to date here because the cue has just turned; an older line would
    // describe another stroke.
    const AimLine& line = table_.guide.updateGuide();
    const auto hit =
        Physics::get().raycast(line.guideColRingPosVec, line.cueBallDirection, kTooNear, tableSideLayerMask);
    // Cushions share the mask with the pocket walls, so a cushion met first within 9 units means
    // no scratch is foreseen.
    return hit && hit->collider->node().tag == kPocketWallTag;
}

void Opponent::aiReboundShot() {
    // There was no choice to play, so aiBallNum is set here. It gives the turn its start and the
    // fallback its target.
    aiBallNum = kickTarget(table_.rack);
    if (isEasy()) return aiJustHitTargetBall();
    faceTarget();
    GameTimers::get().repeat(kTurnsAfter, kTick, {this, &Opponent::aiReboundTurningInvoke});
}

void Opponent::aiReboundTurningInvoke() {
    constexpr double kStep = 0.8, kDistanceAtFullPower = 75;
    Cue& cue = table_.cue;
    cue.setYaw(cue.yaw() + kStep);
    // Only lines that end at a cushion are followed, from the bounce to the first ball. Any ball
    // of the computer's own will do, not just the one faced at the start.
    if (const AimLine& line = table_.guide.updateGuide(); line.cushion) {
        const Vec3& bounce = line.guideColRingPosVec;
        const auto hit = firstBallAlong(bounce, line.cueBallDirection);
        if (hit && isOwnBall(table_.rack, ballNumberOf(*hit->collider))) {
            const double way = glm::distance(table_.balls.cue.position(), bounce) + glm::distance(bounce, hit->point);
            // For example, 30 to the cushion and 15 on to the ball give 45 / 75, a force of 0.6.
            return aiCueAnimStart(way / kDistanceAtFullPower);
        }
    }
    // At 0.8 degrees a tick the round takes about 450 ticks. If no rebound is found, the target is
    // hit directly.
    if (cue.yaw() - turningFrom_ > kFullTurn) aiJustHitTargetBall();
}

void Opponent::aiJustHitTargetBall(double force) {
    constexpr double kOffCentre = 0.3, kBreakForce = 0.8;
    constexpr double kWithRoomBehind = 3.5, kWithoutRoom = 1.5, kDistanceAtFullPower = 65;
    Cue& cue = table_.cue;
    faceTarget();
    // The hit is 0.3 degrees off the line of centres, to one side or the other by chance.
    cue.setYaw(cue.yaw() + kOffCentre * getRandomOneOrMinusOne());
    if (force != 0) return aiCueAnimStart(force);
    if (!table_.rack.legalBreakDone) return aiCueAnimStart(kBreakForce);

    const Vec3 cueBall = table_.balls.cue.position();
    const double distance = glm::distance(cueBall, target().position());
    const auto behind = Physics::get().raycast(cueBall, -cue.forward(), kCastReach, tableSideLayerMask);
    // There is room when the cushion behind the cue ball is further off than the target in front.
    // At a distance of 13 the force is then 3.5 * 13 / 65 = 0.7, and without room 0.3. An easy
    // opponent always gets the weaker one.
    const bool room = !isEasy() && behind && behind->distance > distance;
    aiCueAnimStart((room ? kWithRoomBehind : kWithoutRoom) * distance / kDistanceAtFullPower);
}

void Opponent::aiCueAnimStart(double force) {
    constexpr double kSightsFor = 1.1, kDrawPerTick = 0.03;
    GameTimers& timers = GameTimers::get();
    // Every way of aiming ends here, so both searches are cancelled whichever was running. One
    // left alive would go on turning the cue during the draw and could start another stroke.
    timers.cancel({this, &Opponent::aiSetAngle});
    timers.cancel({this, &Opponent::aiReboundTurningInvoke});
    aiHitForce = force;
    aiCueAnimValue = kDrawPerTick;
    table_.cue.toggleSelectedCue(true);
    timers.repeat(kSightsFor, kTick, {this, &Opponent::aiAnimateCue});
}

void Opponent::aiAnimateCue() {
    constexpr double kPushPerTick = -0.065;
    double& drawn = table_.cue.cueDistance;
    drawn += aiCueAnimValue;
    // From rest the cue is drawn to about 1.02 in 34 ticks and comes back in 16. The draw looks
    // the same for every force, as aiHitForce is only used at the strike.
    if (drawn > 1) aiCueAnimValue = kPushPerTick;
    // The first tick has already added 0.03, so a cue starting at 0 does not strike at once.
    if (drawn > 0) return;
    drawn = 0;
    GameTimers::get().cancel({this, &Opponent::aiAnimateCue});
    table_.stroke.hitTheBall(aiHitForce);
}

}  // namespace match
