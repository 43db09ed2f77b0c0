// The balls of the scene.
#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace match {

/// A ball's scene object, which is named by its number. The cue ball's number is 0.
struct Ball {
    explicit Ball(engine::Node& object);

    engine::Handle<engine::Node> node;
    engine::Handle<engine::RigidBody> body;
    int number;

    bool onTable() const { return node->active(); }
    engine::Vec3 position() const { return node->position(); }
    /// Lower than a ball on the cloth.
    bool isBelowCloth() const;
    /// On its way down a pocket: below the cloth, or over a pocket's drop. A ball that a pocket's back walls stop
    /// dead within a step hangs there, at the cloth's height, until the next step lets it fall.
    bool isFalling() const;
    /// Puts it in play there, at rest and held at that height until it meets a pocket.
    void placeAt(const engine::Vec3& spot) const;
    /// Takes the friction of one physics step, and tells the share of its speed that the ball keeps.
    double damp() const;
    /// Turns the ball's mesh as far as it rolls in one physics step.
    void roll(engine::Node& mesh) const;
};

/// The number of the ball that a collider, or its parent, belongs to; 0 for anything else.
int ballNumberOf(const engine::Collider& collider);

/// The cue ball, and the object balls of the rack: the scene's own 21, or those that a level brought.
class BallSet {
public:
    BallSet();

    const Ball cue;

    /// In number order, or in a level's own order.
    const std::vector<Ball>& all() const { return ballsArray; }
    /// One of the scene's own.
    const Ball& numbered(int number) const { return pool_.at(number - 1); }
    const Ball* findOnTable(int number) const;
    const Ball* firstOnTable() const;
    /// The ball of that number, or else the first that is on the table.
    const Ball* FindLevelBallsByIndexActive(int lookTarget) const;
    /// Where the scene had a ball when the game started.
    const engine::Vec3& sceneSpotOf(int number) const { return sceneSpots_.at(number - 1); }

    /// Hides the scene's balls and destroys a level's; the rack is then the scene's balls, or empty.
    void clear(bool usePoolBalls);
    void addLevelBall(engine::Node& ball) { ballsArray.emplace_back(ball); }
    void hideAll();
    void setAllBallKinematic(bool kinematic);

    /// Whether `ball` could lie at `spot` without touching another.
    bool isClear(const engine::Vec3& spot, const Ball& ball) const;
    /// The spot nearest to `wanted` that is cloth, is clear for `ball` and, if a test is given, is `allowed`.
    engine::Vec3 nearestFreeSpot(const engine::Vec3& wanted, const Ball& ball,
                                 const std::function<bool(const engine::Vec3&)>& allowed = {}) const;

private:
    std::vector<Ball> pool_;
    std::vector<engine::Vec3> sceneSpots_;
    std::vector<Ball> ballsArray;
};

}  // namespace match
