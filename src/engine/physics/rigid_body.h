// What makes a node move by itself.
//
//     <rigidBody gravity="9.81" kinematic="false" frozenY="false"/>
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// A ball of mass 1 that slides without friction or turning. Its shape is the solid SphereCollider on its node,
/// without which it does not move, and its place is the node's. It loses its velocity when it stops running.
class RigidBody : public Component {
public:
    static constexpr double kGravity = 9.81;

    RigidBody() = default;
    explicit RigidBody(const Element& data);

    double gravity = kGravity;

    const Vec3& velocity() const { return velocity_; }
    double speed() const { return glm::length(velocity_); }
    void setVelocity(const Vec3& velocity) { velocity_ = velocity * freedom(); }
    void addImpulse(const Vec3& impulse) { setVelocity(velocity_ + impulse); }
    /// Acts during the next step only.
    void addForce(const Vec3& force) { force_ += force; }

    /// A kinematic body stands: it has no velocity, takes none, and others bounce off it.
    bool kinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    /// A frozen body keeps its height.
    bool frozenY() const { return frozenY_; }
    void setFrozenY(bool frozen);
    /// A body that is not solid meets neither colliders nor triggers; casts still find it.
    bool solid() const { return solid_; }
    void setSolid(bool solid) { solid_ = solid; }

private:
    friend class Stepper;

    void onEnable() override;
    void onDisable() override;

    /// For each axis, 1 if the body can move along it and 0 if not.
    Vec3 freedom() const { return kinematic_ ? kZero : Vec3(1, frozenY_ ? 0 : 1, 1); }

    Vec3 velocity_ = kZero;
    Vec3 force_ = kZero;
    /// What gravity and forces have added to the velocity in this step.
    Vec3 pull_ = kZero;
    bool kinematic_ = false;
    bool frozenY_ = false;
    bool solid_ = true;
    std::vector<Handle<Collider>> insideTriggers_;
};

}  // namespace engine
