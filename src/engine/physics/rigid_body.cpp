/*
 * Reads a body's settings and holds its velocity to them; starting or stopping a body makes the
 * stepper sort its colliders again.
 */
#include "engine/physics/rigid_body.h"

#include "engine/io/element.h"
#include "engine/physics/physics.h"

namespace engine {

RigidBody::RigidBody(const Element& data)
    : gravity(data.get("gravity", kGravity)),
      kinematic_(data.get("kinematic", false)),
      frozenY_(data.get("frozenY", false)) {}

void RigidBody::setKinematic(bool kinematic) {
    kinematic_ = kinematic;
    // Passing the velocity through the setter again strips what the body may no longer have.
    // Freeing the body later does not bring it back.
    setVelocity(velocity_);
}

void RigidBody::setFrozenY(bool frozen) {
    frozenY_ = frozen;
    setVelocity(velocity_);
}

void RigidBody::onEnable() { Physics::get().bodiesChanged(); }

void RigidBody::onDisable() {
    velocity_ = force_ = kZero;
    insideTriggers_.clear();
    if (Physics* physics = Physics::existing()) physics->bodiesChanged();
}

}  // namespace engine
