#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"

namespace engine {

std::optional<Hit> Physics::sphereCast(const Vec3& origin, double radius, const Vec3& direction, double maxDistance,
                                       LayerMask layers) const {
    const Vec3 heading = directionOf(direction);
    if (heading == kZero || maxDistance < 0) return std::nullopt;

    // Seen from above, most things lie well to one side of the cast's line.
    const auto besideLine = [&](const Bounds& bounds) {
        const Vec3 middle = (bounds.low + bounds.high) / 2.0 - origin;
        const Vec3 half = (bounds.high - bounds.low) / 2.0;
        return std::abs(middle.x * heading.z - middle.z * heading.x) >
               half.x * std::abs(heading.z) + half.z * std::abs(heading.x) + radius;
    };

    Collider* nearest = nullptr;
    double reach = maxDistance;
    for (Collider* collider : colliders_) {
        if (!(collider->layer() & layers) || besideLine(collider->bounds())) continue;
        const std::optional<double> distance = collider->volume().timeOfTouch(origin, radius, heading, reach);
        if (!distance || *distance == 0) continue;
        nearest = collider;
        reach = *distance;
    }
    if (!nearest) return std::nullopt;

    const Vec3 centre = origin + heading * reach;
    const Vec3 normal = nearest->volume().separation(centre).normal;
    return Hit{nearest, centre - normal * radius, normal, reach};
}

bool Physics::overlapsSphere(const Vec3& centre, double radius, LayerMask layers) const {
    return std::ranges::any_of(colliders_, [&](const Collider* collider) {
        return (collider->layer() & layers) && collider->volume().separation(centre).distance < radius;
    });
}

void Physics::add(Collider& collider) {
    colliders_.push_back(&collider);
    stepper_.forgetColliders();
}

void Physics::remove(Collider& collider) {
    std::erase(colliders_, &collider);
    stepper_.forgetColliders();
}

void registerPhysicsComponents() {
    ComponentTypes& types = ComponentTypes::get();
    types.add<RigidBody>("rigidBody");
    types.add<SphereCollider>("sphereCollider");
    types.add<BoxCollider>("boxCollider");
    types.add<CapsuleCollider>("capsuleCollider");
}

}  // namespace engine
