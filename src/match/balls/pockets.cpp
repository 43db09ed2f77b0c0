/*
 * Handles balls that enter the triggers at the pockets: eachHolesForce helps a ball drop, and
 * holesTrigger passes an object ball on to the sounds or the referee. wirePockets attaches both by
 * node name. The cue ball answers the pot and sound triggers itself, in CueBall::onTriggerEnter.
 */
#include "match/balls/pockets.h"

#include <algorithm>

#include "engine/core/timers.h"
#include "engine/scene/template.h"
#include "framework/levels/level_static_data.h"
#include "framework/resources/res_manager.h"
#include "match/main_script.h"
#include "match/measures.h"
#include "match/table.h"

using namespace engine;
using namespace match;
using KV::Scripts::module::Game::LevelStaticData;

void eachHolesForce::onTriggerEnter(Collider& other) {
    constexpr double kFastBall = 6, kLeastNudge = 2.5, kMostNudge = 3.1;
    const Node& ball = other.node();
    if (LevelStaticData::get().isBallInHand || (ball.tag != kBallTag && ball.name != "cueBall")) return;

    flash();
    RigidBody& body = *other.body();
    // placeAt holds a ball at cloth height, so without this it could not sink.
    body.setFrozenY(false);
    const Vec3 inwards = directionOf(atHeight(node().position(), kBallHeight) - ball.position());
    const bool sidePocket = node().name == "Capsule1" || node().name == "Capsule4";
    // A slow ball is nudged towards the pocket: speed 1 gives 2.5, 3 gives 3 and 5 gives 3.1. From
    // 6 upwards, the two named pockets turn the ball inwards at unchanged speed, and the others
    // leave its course alone.
    if (body.speed() < kFastBall) {
        body.addImpulse(inwards * std::clamp(body.speed(), kLeastNudge, kMostNudge));
    } else if (sidePocket) {
        body.setVelocity(inwards * body.speed());
    }
}

void eachHolesForce::flash() {
    constexpr double kSeconds = 1;
    const auto effect = KV::ResManager::LoadAsset<Template>("Assets/Arts/Effect/Prefabs/FX_Jinqiu.prefab", "FX_Jinqiu");
    const Handle<Node> shown = &effect->instantiate(node());
    shown->setLocalPosition(kZero);
    UiTimers::get().once(kSeconds, [shown] {
        // The effect hangs under the pocket's node and may be gone before the timer fires.
        if (shown) shown->destroy();
    });
}

void holesTrigger::onTriggerEnter(Collider& other) {
    if (other.node().tag != kBallTag) return;
    Table& table = LevelStaticData::get().main->table();
    if (onlyForSound) return table.sounds.holesSoundTriggerOnEnter();
    table.referee.holesTriggerOnEnter(Ball(other.node()));
}

void match::wirePockets(Node& model) {
    for (const auto& child : model.children()) {
        if (model.name == "eachHolesForceTriggers") child->add<eachHolesForce>();
        if (child->name == kPotTrigger) child->add<holesTrigger>(false);
        if (child->name == kPotSoundTrigger) child->add<holesTrigger>(true);
        wirePockets(*child);
    }
}
