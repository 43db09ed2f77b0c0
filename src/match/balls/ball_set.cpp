/*
 * Keeps the cue ball, the scene's own balls in pool_ and the current rack in ballsArray, which
 * holds either copies of the pool or a level's balls. Copies share their node and body, so a
 * change made through one list shows in the other. A ball counts as on the table while its node is
 * active.
 */
#include "match/balls/ball_set.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "match/measures.h"
#include "match/rules/rack.h"

namespace match {
using namespace engine;
namespace {

/// The share of its speed that a ball keeps in each step: the slower it is, the sooner it stops.
constexpr double BALL_STOPPER_A = 0.993, BALL_STOPPER_CHECK_A = 4;
constexpr double BALL_STOPPER_B = 0.99, BALL_STOPPER_CHECK_B = 2;
constexpr double BALL_STOPPER_C = 0.96;
/// Degrees in a step for each unit of speed.
constexpr double BALL_ROT_SPEED = 2;

/// A ball that has sunk this far has left the cloth.
constexpr double kDip = 0.05;
/// The bed lies among the table's unseen parts, with the lid and the triggers, which lie far above or below it.
const LayerMask bedLayerMask = layerNamed("tableUnseen");

bool isCloth(const Vec3& spot) {
    const Physics& physics = Physics::get();
    // The ray starts a ball's width above the spot and looks down for cloth. The sphere test then
    // turns down spots where the ball would touch the table's sides.
    return physics.raycast(spot + kUp * ballScale, -kUp, kCastReach, clothLayerMask) &&
           !physics.overlapsSphere(spot, S_CAST_RADIUS_BIG, tableSideLayerMask);
}

}  // namespace

Ball::Ball(Node& object)
    : node(&object), body(&object.require<RigidBody>()), number(parseInt(object.name).value_or(0)) {}

bool Ball::isBelowCloth() const { return position().y <= kBallHeight - kDip; }

bool Ball::isFalling() const {
    // The ray reaches just past the ball's underside, so parts of the same layer far below a
    // pocket do not pass for the bed.
    return isBelowCloth() || !Physics::get().raycast(position(), -kUp, kBallRadius + kDip, bedLayerMask);
}

// Undoes what a pocket does to a ball, which may have lost its solidity and its fixed height. It
// leaves the kinematic state alone, so callers clear that themselves.
void Ball::placeAt(const Vec3& spot) const {
    node->setPosition(spot);
    node->setActive(true);
    body->setVelocity(kZero);
    body->setFrozenY(true);
    body->setSolid(true);
}

// A speed of 5 becomes 4.965, 3 becomes 2.97 and 1 becomes 0.96. Below BALL_STANDING_VEL the ball
// is stopped outright, as shrinking by a share would never quite reach rest. The cue ball
// multiplies its predicted speed by the result to keep it in step.
double Ball::damp() const {
    const double speed = body->speed();
    if (speed == 0) return 1;
    const double kept = speed > BALL_STOPPER_CHECK_A   ? BALL_STOPPER_A
                        : speed > BALL_STOPPER_CHECK_B ? BALL_STOPPER_B
                                                       : BALL_STOPPER_C;
    body->setVelocity(speed * kept < BALL_STANDING_VEL ? kZero : body->velocity() * kept);
    return kept;
}

void Ball::roll(Node& mesh) const {
    const Vec3& velocity = body->velocity();
    // The axis lies level and square to the motion: a velocity of 3 along x turns the mesh by -6
    // degrees about z.
    if (body->speed() > BALL_STANDING_VEL) mesh.rotate(Vec3(velocity.z, 0, -velocity.x) * BALL_ROT_SPEED);
}

int ballNumberOf(const Collider& collider) {
    const Node& node = collider.node();
    if (const auto number = parseInt(node.name)) return *number;
    return node.parent() ? parseInt(node.parent()->name).value_or(0) : 0;
}

BallSet::BallSet() : cue(sceneObject("cueBall")) {
    for (int number = 1; number <= TOTAL_SNOOKER_BALLS_COUNT; ++number) {
        // Added in number order, because numbered() and sceneSpotOf() find ball n at index n - 1.
        const Ball& ball = pool_.emplace_back(sceneObject("ballsParent/pool/" + std::to_string(number)));
        sceneSpots_.push_back(ball.position());
    }
    clear(true);
}

const Ball* BallSet::findOnTable(int number) const {
    const auto found =
        std::ranges::find_if(ballsArray, [&](const Ball& b) { return b.number == number && b.onTable(); });
    return found == ballsArray.end() ? nullptr : &*found;
}

const Ball* BallSet::FindLevelBallsByIndexActive(int lookTarget) const {
    const Ball* named = findOnTable(lookTarget);
    return named ? named : firstOnTable();
}

const Ball* BallSet::firstOnTable() const {
    const auto first = std::ranges::find_if(ballsArray, &Ball::onTable);
    return first == ballsArray.end() ? nullptr : &*first;
}

void BallSet::clear(bool usePoolBalls) {
    // Must come first, while a level's nodes still exist. Pointers from findOnTable or
    // firstOnTable lead into ballsArray and do not outlive this call.
    hideAll();
    for (const Ball& ball : ballsArray) {
        if (std::ranges::count(pool_, ball.node, &Ball::node) == 0) ball.node->destroy();
    }
    ballsArray = usePoolBalls ? pool_ : std::vector<Ball>();
}

void BallSet::hideAll() {
    for (const auto* balls : {&pool_, &ballsArray}) {
        for (const Ball& ball : *balls) {
            ball.node->setActive(false);
            ball.body->setKinematic(false);
        }
    }
}

void BallSet::setAllBallKinematic(bool kinematic) {
    // A ball off the table is released whatever is asked. The cue ball is not in this list and
    // keeps its state.
    for (const Ball& ball : ballsArray) ball.body->setKinematic(kinematic && ball.onTable());
}

bool BallSet::isClear(const Vec3& spot, const Ball& ball) const {
    const auto inTheWay = [&](const Ball& other) {
        // The ball is left out by its node, so that it does not block its own spot. Centres
        // exactly ballScale apart count as clear.
        return other.node != ball.node && other.onTable() && glm::distance(other.position(), spot) < ballScale;
    };
    return !inTheWay(cue) && std::ranges::none_of(ballsArray, inTheWay);
}

Vec3 BallSet::nearestFreeSpot(const Vec3& wanted, const Ball& ball,
                              const std::function<bool(const Vec3&)>& allowed) const {
    constexpr double kRingGap = 0.03;
    constexpr int kDegreesApart = 5;
    // Searches rings 0.03 apart, in steps of 5 degrees, and takes the first spot that passes. If
    // none does, `wanted` comes back although it failed the tests.
    for (double radius = 0; radius < MAX_PLAY_AREA_LIMIT.z; radius += kRingGap) {
        for (int yaw = 0; yaw < 360; yaw += kDegreesApart) {
            const Vec3 spot = wanted + directionOfYaw(yaw) * radius;
            if (isClear(spot, ball) && (!allowed || allowed(spot)) && isCloth(spot)) return spot;
        }
    }
    return wanted;
}

}  // namespace match
