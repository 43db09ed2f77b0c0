/*
 * Puts collectibles and the glove out at pockets, and takes balls off the table by glove or by
 * item. placeDue has collectTarget draw a pocket and places a node there, whose CollectTrigger
 * reacts when a ball arrives. A collectible then frees its place at once, while the glove only
 * sends an event and does its work in UseGlove when the balls have stopped. The nodes that are out
 * are listed in LevelStaticData's collectList, which reset empties and a trigger leaves when it is
 * used.
 */
#include "match/props/level_props.h"

#include <algorithm>

#include "engine/core/timers.h"
#include "engine/core/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/exchanges.h"
#include "framework/player/user_data.h"
#include "framework/resources/res_manager.h"
#include "framework/sound/sound_manager.h"
#include "match/measures.h"
#include "match/table.h"

using namespace engine;
using namespace KV::Scripts::module::Game;

namespace {

void playBurst(const std::string& effect, const Vec3& position) {
    constexpr double kSeconds = 3;
    const Handle<Node> shown = &instantiateBuiltIn(effect);
    shown->setPosition(position);
    // The handle is tested because the node may be gone before the three seconds are up.
    UiTimers::get().once(kSeconds, [shown] {
        if (shown) shown->destroy();
    });
}

}  // namespace

namespace match {

void LevelProps::reset() {
    for (const auto& prop : std::exchange(LevelStaticData::get().collectList, {})) {
        if (prop) prop->destroy();
    }
    if (carrier_) carrier_->destroy();
    isUseGlove = false;
}

void LevelProps::placeDue() {
    const bool gloveChosen = std::exchange(LevelStaticData::get().PropertyGlove, false);
    // The glove goes first and takes a place, so it can keep a collectible from coming out at the
    // same stop. Its place call must come before the next check, whose draw overwrites
    // CurHoleIndex.
    if (gloveChosen && collectTarget.CheckCanCollectProp()) place("Prefab/Glove");
    // strikeCount is tested first, so that a stop before any stroke does not use up the delay.
    if (table_.rack.strikeCount > 0 && collectTarget.CheckCanCollect()) place("Prefab/Collect");
}

void LevelProps::place(const std::string& prop) {
    Node& object = instantiateBuiltIn(prop);
    object.setPosition(table_.furniture.holesTriggerPos.at(collectTarget.CurHoleIndex));
    object.require<CollectTrigger>().collectTarget = &collectTarget;
    LevelStaticData::get().collectList.emplace_back(&object);
}

void LevelProps::UseGlove() {
    constexpr double kHandScale = 4, kGrabTime = 0.5;
    const Ball* ball = table_.balls.firstOnTable();
    // The exchange stands first, so that the flag is spent even when there is no ball or the game
    // is over.
    if (!std::exchange(isUseGlove, false) || !ball || table_.play.bGameOver) return;

    // Only its look travels; the ball itself is out of play at once.
    carrier_ = &sceneObject("LevelManager").addChild("carrier");
    carrier_->setPosition(ball->position());
    ball->node->at("ballMesh").setParent(*carrier_);
    ball->node->setActive(false);
    Node& hand = KV::ResManager::GetEffect("FX_Hand", kHandScale);
    hand.setParent(*carrier_);
    hand.setLocalPosition(kUp);
    UiTimers::get().once(kGrabTime, {this, &LevelProps::carryOff});
    table_.tellLevel(&LevelDisplay::SetConditionNum);
}

void LevelProps::carryOff() {
    constexpr Vec3 kBesideTheTable{47.4, kBallHeight, -13.25};
    constexpr double kSeconds = 3;
    // reset may have destroyed the carrier during the half second of the grab.
    if (!carrier_) return;
    Node* carrier = carrier_.get();
    const auto move = [=, from = carrier->position()](double t) {
        carrier->setPosition(glm::mix(from, kBesideTheTable, t));
    };
    Tweens::get().start(
        {.seconds = kSeconds, .onStep = {carrier, move}, .onEnd = {carrier, &Node::destroy}, .curve = Ease::InOut});
}

void LevelProps::UseDestroyBall(bool isGuide) {
    const Ball* ball = table_.balls.firstOnTable();
    if (!ball || !table_.level || table_.play.bGameOver) return;
    // The item is taken only after the checks above, so a use without a ball to destroy costs
    // nothing.
    if (!isGuide && !takeOneForUse(ItemId::kDestroyBall, "a use in a level")) return;
    playEffect(&SoundConfig::DestroyBall);
    ball->node->setActive(false);
    playBurst("Prefab/FX_huimieqiu", ball->position() + kUp);
    table_.level->SetConditionNum();
    // This can happen without a stroke, so the level's end is checked here and not left to the
    // next stop.
    table_.referee.endClearedLevel();
}

}  // namespace match

CollectTrigger::CollectTrigger(const Element& data) : isGlove(data.get("glove", false)) {}

void CollectTrigger::onTriggerEnter(Collider& other) {
    constexpr double kBurstHeight = 5;
    LevelStaticData& shared = LevelStaticData::get();
    if (shared.isBallInHand || other.node().tag != match::kBallTag) return;

    if (isGlove) {
        EventManager::GetInstance().DispatchEvent("InGloveHole");
    } else {
        playEffect(&SoundConfig::ExtraReward);
        playBurst("Prefab/FX_Gold", node().position() + kUp * kBurstHeight);
        ++shared.CollectNum;
        if (collectTarget) --collectTarget->collectNum;
    }
    // The entry is removed while the node still exists to be compared with.
    std::erase(shared.collectList, Handle<Node>(&node()));
    node().destroy();
}
