/*
 * Poses the cue at the ball and moves it to and from a resting place away from the table. Both
 * models hang on one mount, cueSetPosTransform, and the mount's parent tells where the cue
 * belongs: the group at the ball, or the rotator at the resting place. toggleSelectedCue changes
 * that parent, and ease then brings the mount to its place there frame by frame. followAim sets
 * yaw, lift and pull-back on the nodes above the group, whether or not the mount hangs there. The
 * models must be loaded before any of them is shown or hidden.
 */
#include "match/aim/cue.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/resources/res_manager.h"
#include "match/legacy/extension_methods.h"
#include "match/measures.h"
#include "match/table.h"

namespace match {
using namespace engine;
using namespace KV::Scripts::module::Game;
using namespace ExtensionMethods;
namespace {

constexpr double kFullPullBack = 3.5;
constexpr double kGapAtRest = 0.6;
/// Where the mount comes to lie in the resting place.
constexpr Vec3 kRestingSpot{0, 0, 6};

}  // namespace

Cue::Cue(Table& table)
    : TablePart(table),
      cueParentObjTransform(&sceneObject("cueParent")),
      cueObjectTransform(&sceneObject("cueParent/cueObj")),
      cueGroupTransform(&sceneObject("cueParent/cueObj/group")),
      cueSetPosTransform(&sceneObject("cueParent/cueObj/group/setPos")),
      cueSetPosHoldingParentTrans(&sceneObject("cueSetPosHoldingParent")),
      cueSetPosHoldingRotatorTrans(&sceneObject("cueSetPosHoldingParent/rotator")),
      cueShadowTransform(&sceneObject("cueParent/cueShadow")) {}

// forward() and right() are worked out from cueRotValueX, so the value and the node have to change
// together.
void Cue::setYaw(double degrees) {
    cueRotValueX = degrees;
    cueParentObjTransform->setEuler({0, degrees, 0});
}

void Cue::moveToBall() { cueParentObjTransform->setPosition(table_.balls.cue.position()); }

void Cue::loadModel(int player, const std::string& name) {
    Node& model = KV::ResManager::GetEffect(name, 1);
    model.setParent(*cueSetPosTransform, Node::Keep::Local);
    // The new model takes over the old one's visibility, which must be read before the old one is
    // destroyed. A first model starts hidden.
    model.setActive(cuesObjArray[player] && cuesObjArray[player]->active());
    if (cuesObjArray[player]) cuesObjArray[player]->destroy();
    cuesObjArray[player] = &model;
}

void Cue::loadModels() {
    ChangeMyRod();
    loadModel(PLAYER_2, LevelStaticData::get().PlayerRodResId);
    cuesObjArray[PLAYER_2]->setLocalEuler({0, 0, 90});
    // Needs both models, since showModel switches each of them.
    hide();
}

void Cue::ChangeMyRod() { loadModel(PLAYER_1, UserData::GetInstance().GetCurrentRod()); }

void Cue::showModel(int index) {
    for (const int each : {PLAYER_1, PLAYER_2}) cuesObjArray[each]->setActive(each == index);
    cueShadowTransform->at("mesh").setActive(index != -1);
}

void Cue::toggleSelectedCue(bool val) {
    constexpr double kAsideComing = 1, kAsideLeaving = 4, kFarthestRest = 32;
    constexpr Vec3 kTableCentre{0, kBallHeight, 0};
    const Vec3 ball = table_.balls.cue.position();

    // It rests where the line behind the ball leaves the room.
    Vec3 rest = ball - forward() * kCastReach;
    // The ray starts far behind the ball and runs towards it, so it meets the room's boundary from
    // the outside.
    if (const auto wall = Physics::get().raycast(rest, forward(), kCastReach, boundingBoxLayerMask)) {
        rest = wall->point + right() * (val ? kAsideComing : kAsideLeaving);
    } else if (!val && glm::distance(rest, kTableCentre) > kFarthestRest) {
        rest = kTableCentre + directionOf(rest - kTableCentre) * kFarthestRest;
    }
    // A mount still hanging at the resting place is carried along by this move, so the place is
    // set before the mount changes parents.
    cueSetPosHoldingParentTrans->setPosition(rest);
    cueSetPosHoldingParentTrans->lookAt(ball);

    if (val) {
        const TURN player = table_.rack.currentTurn;
        const int chosen = table_.settings.selectedCue[player];
        // A selected value that names neither model falls back to the shooter's own.
        showModel(chosen == PLAYER_1 || chosen == PLAYER_2 ? chosen : player);
        cueObjectTransform->setLocalEuler(kZero);
    }
    cueSetPosTransform->setParent(val ? *cueGroupTransform : *cueSetPosHoldingRotatorTrans);
}

void Cue::hide() {
    // The resting place has to be set and the mount hung there first, because the local pose below
    // is relative to it.
    putAside();
    cueSetPosTransform->setLocalPosition(kRestingSpot);
    cueSetPosTransform->setLocalRotation(kNoRotation);
    showModel(-1);
}

void Cue::followAim() {
    constexpr double kCueRadius = 0.11 * ballScale, kClearance = 0.44, kSteepest = 20, kLiftTime = 0.07;
    // While the AI plays, the cue keeps the yaw last given to setYaw.
    if (!table_.play.aiPlaying) setYaw(table_.aim.yaw());

    // The butt rises over whatever lies behind the ball.
    if (table_.play.ballIsStanding) {
        const Vec3 ball = cueParentObjTransform->position();
        if (const auto hit = Physics::get().sphereCast(ball, kCueRadius, -forward(), kCastReach, ballLineLayerMask)) {
            // With the hit 4 units back at the ball's own height, the lift is atan(0.44 / 4),
            // about 6.3 degrees; at 1 unit it would be 23.7 and is held to 20.
            cueRotTargetY = std::min(angleBetween(-forward(), hit->point + kUp * kClearance - ball), kSteepest);
        }
    }
    cueRotValueY = smoothDampAngle(cueRotValueY, cueRotTargetY, cueRotVelY, kLiftTime, Clock::get().gameDelta());
    cueObjectTransform->setLocalEuler({cueRotValueY, 0, 0});
    // The group lies 0.6 behind the ball at rest, 2.35 at half pull and 4.1 at full pull.
    cueGroupTransform->setLocalPosition({table_.aim.spinCuePos, -(cueDistance * kFullPullBack + kGapAtRest)});
}

void Cue::ease() {
    constexpr double kComeTime = 0.3, kComeTurnTime = 0.15, kLeaveTime = 0.4, kLeaveTurnTime = 0.3;
    constexpr double kTurnsWithin = 10, kVanishesWithin = 1;
    const double elapsed = Clock::get().gameDelta();
    Node& mount = *cueSetPosTransform;
    const bool atBall = mount.parent() == cueGroupTransform.get();

    const Vec3 target = atBall ? kZero : kRestingSpot;
    mount.setLocalPosition(
        smoothDamp(mount.localPosition(), target, cueSetPosAnimVel, atBall ? kComeTime : kLeaveTime, elapsed));
    const double left = glm::distance(mount.localPosition(), target);
    // A coming cue straightens from the start; a leaving one keeps its angle until it is within 10
    // units of its resting spot.
    if (atBall || left < kTurnsWithin) {
        Vec3 angles = mount.localEuler();
        for (int axis = 0; axis < 3; ++axis) {
            angles[axis] = smoothDampAngle(angles[axis], 0, cueSetPosRotAnimVel[axis],
                                           atBall ? kComeTurnTime : kLeaveTurnTime, elapsed);
        }
        mount.setLocalEuler(angles);
    }
    // The shadow goes with the model, as showModel hides both.
    if (!atBall && left < kVanishesWithin) showModel(-1);
    placeShadow();
}

// placeShadow moves the shadow sideways only while the panel is open, so a spin reset later would
// otherwise leave it aside.
void Cue::centreShadow() { SetLocalPositionX(*cueShadowTransform, 0); }

/// The shadow lies on the cloth only, so it ends at the cushion behind the ball. It follows the tip aside only while
/// the spin panel is open.
void Cue::placeShadow() {
    constexpr double kLongest = 21.8;
    Node& shadow = *cueShadowTransform;
    const double away = glm::distance(cueGroupTransform->position(), cueSetPosTransform->position());
    // While the cue is still on its way, the shadow trails by the mount's distance from the group:
    // half pulled and 2 units away gives -1.75 - 2 = -3.75.
    shadow.setLocalPosition({shadow.localPosition().x, shadow.localPosition().y, -cueDistance * kFullPullBack - away});
    if (table_.aim.spinSetOn) SetLocalPositionX(shadow, table_.aim.spinCuePos.x);
    if (const auto hit =
            Physics::get().raycast(cueParentObjTransform->position(), -forward(), kCastReach, tableSideLayerMask)) {
        // A cushion 8 units behind gives a length of 9; with no hit the last length stays.
        shadow.setLocalScale({1, 1, std::clamp(hit->distance + 1, 1.0, kLongest)});
    }
}

}  // namespace match
