// What a level has beside its balls: collectibles at the pockets, and the glove and the item that take a ball away.
#pragma once

#include <string>

#include "engine/physics/contact.h"
#include "engine/scene/node.h"
#include "match/props/collect_target.h"
#include "match/table_part.h"

namespace match {

class LevelProps : public TablePart {
public:
    using TablePart::TablePart;

    void beginLevel(const KV::Scripts::module::Game::LevelInfo& level) { collectTarget.InitLevelData(level); }
    /// Takes everything off the table.
    void reset();

    /// At a stop: puts out the glove that the player chose and, after a shot, a collectible that is due.
    void placeDue();
    /// A ball has reached the glove, which acts at the next stop.
    void InGloveHole() { isUseGlove = true; }
    /// At a stop: if the glove was reached, it carries the first ball off.
    void UseGlove();
    /// The tutorial's use is free.
    void UseDestroyBall(bool isGuide);

    KV::Scripts::module::Game::CollectTarget collectTarget;

private:
    /// At the pocket that was drawn last.
    void place(const std::string& prop);
    void carryOff();

    bool isUseGlove = false;
    /// The glove on its way, with the ball's look in it.
    engine::Handle<engine::Node> carrier_;
};

}  // namespace match

/// On a collectible or the glove: an object ball that reaches it picks it up.
///
///     <collectTrigger glove="true"/>
class CollectTrigger : public engine::Behaviour, public engine::ContactListener {
public:
    explicit CollectTrigger(const engine::Element& data);

    /// The scheduler that placed it, which gets its place back when it is collected.
    engine::Handle<KV::Scripts::module::Game::CollectTarget> collectTarget;

private:
    void onTriggerEnter(engine::Collider& other) override;

    bool isGlove;
};
