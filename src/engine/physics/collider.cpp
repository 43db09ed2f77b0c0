/*
 * Turns a collider's own size and its node's matrix into the world volume and bounds that casts
 * and the stepper read. The result is cached: a move of the node marks it stale, and the next
 * reader places it again. During a step the stepper shifts the cached volume of a ball ahead of
 * its node, and the node is brought after it later.
 */
#include "engine/physics/collider.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/io/element.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace engine {

Collider::Collider(const Element& data)
    : Collider(data.choice<ColliderRole>("role", {{"solid", ColliderRole::Solid},
                                                  {"trigger", ColliderRole::Trigger},
                                                  {"castsOnly", ColliderRole::CastsOnly}}),
               data.get("restitution", 0.0)) {
    if (restitution_ < 0 || restitution_ > 1) data.fail("\"restitution\" goes from 0 to 1");
}

RigidBody* Collider::body() const { return node().get<RigidBody>(); }

void Collider::onEnable() {
    // Kept as it is now, because removal looks the collider up under the same layer.
    layer_ = node().layer;
    Physics::get().add(*this);
}

void Collider::onDisable() {
    if (Physics* physics = Physics::existing()) physics->remove(*this);
}

void Collider::place() const {
    const Mat4& matrix = node().matrix();
    volume_ = scaled({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
    volume_.centre = matrix[3];
    // A ball has no half size and is the same however it is turned, so its rotation is not worked
    // out.
    if (volume_.halfSize != kZero) volume_.axes = glm::mat3_cast(node().rotation());
    bounds_ = volume_.bounds();
    stale_ = false;
}

void Collider::shift(const Vec3& travel) {
    if (stale_) place();
    volume_.centre += travel;
    // This box fits a ball only, which is all that the stepper shifts.
    bounds_ = {volume_.centre - volume_.radius, volume_.centre + volume_.radius};
    aheadOfNode_ = true;
}

void Collider::moveNode() {
    if (!std::exchange(aheadOfNode_, false)) return;
    node().setPosition(volume_.centre);
    // Placing the node marks the shape as stale, though it is already where the node has just
    // gone.
    stale_ = false;
}

SphereCollider::SphereCollider(const Element& data) : Collider(data), radius_(data.get<double>("radius")) {}

Volume SphereCollider::scaled(const Vec3& scale) const {
    return {.radius = radius_ * std::max({scale.x, scale.y, scale.z})};
}

BoxCollider::BoxCollider(const Element& data) : Collider(data), size_(data.get<Vec3>("size")) {}

Volume BoxCollider::scaled(const Vec3& scale) const { return {.halfSize = glm::abs(size_) * scale / 2.0}; }

CapsuleCollider::CapsuleCollider(const Element& data)
    : Collider(data), radius_(data.get<double>("radius")), height_(data.get<double>("height")) {}

// The half size reaches from the centre to the middle of a cap. Radius 0.5 and height 3 at scale
// (2, 1, 1) give radius 1 and half size 1.5 - 1 = 0.5. A height below twice the radius leaves a
// ball.
Volume CapsuleCollider::scaled(const Vec3& scale) const {
    const double radius = radius_ * std::max(scale.x, scale.z);
    return {.radius = radius, .halfSize = kUp * std::max(height_ * scale.y / 2 - radius, 0.0)};
}

}  // namespace engine
