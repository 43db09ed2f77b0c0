// One fixed step of the physics: advance to the earliest impact, resolve it, report it, and go on from there.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Owned by Physics, whose colliders it moves.
class Stepper {
public:
    explicit Stepper(const std::vector<Collider*>& colliders) : colliders_(colliders) {}

    void step();
    /// A collider or body has started or stopped running.
    void forgetColliders() { sorted_ = false; }

private:
    /// A collider and, if it moves, its body.
    struct Party {
        Collider* collider;
        RigidBody* body;
    };
    /// A body and something that it may meet in the rest of the step.
    struct Pair {
        Party own;
        Party other;

        Separation separation() const;
        Vec3 relativeVelocity() const;
        /// Below this closing speed the two lean on each other rather than collide.
        double restingSpeed(const Vec3& normal) const;
        /// Makes the two part faster by `speed`.
        void push(const Vec3& normal, double speed) const;
    };
    /// The obstacles around a body, which are looked for again only when it leaves the region.
    struct Neighbourhood {
        std::optional<Bounds> region;
        std::vector<size_t> obstacles;
    };
    struct Meeting {
        Pair pair;
        double time;
    };
    struct Resting {
        Pair pair;
        Separation separation;
        double load = 0;
    };

    void sortColliders();
    void applyForces();
    void noticeMovedObstacles();
    const std::vector<size_t>& obstaclesNear(size_t body, const Bounds& path);
    void findPairs(double time);
    void addResting(const Resting& contact);
    /// True if it may have sent a body somewhere that `findPairs` did not look.
    bool supportRestingBodies();
    std::optional<Meeting> firstMeeting(double limit) const;
    void advance(double time);
    void moveNodes();
    void collide(const Pair& pair);
    void enterTrigger(const Pair& pair);
    void reportStays();

    const std::vector<Collider*>& colliders_;
    bool sorted_ = false;
    std::vector<Party> bodies_;
    std::vector<Neighbourhood> neighbourhoods_;
    std::vector<Collider*> obstacles_;
    std::vector<Bounds> obstacleBounds_;

    // Scratch space, kept so that a step allocates nothing.
    std::vector<Bounds> paths_;
    std::vector<Pair> pairs_;
    std::vector<Resting> resting_;
    std::vector<Pair> stays_;
};

}  // namespace engine
