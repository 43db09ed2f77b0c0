/*
 * Answers casts and overlap queries over the running colliders, and keeps the lists that these and
 * the stepper read. A cast first drops colliders by cheap tests on their bounds, then asks the
 * volumes that are left for the exact touch, and each touch found shortens the reach for the rest.
 * Colliders enter and leave the lists as they start and stop, and each change makes the stepper
 * forget how it had sorted them.
 */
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
    const glm::dvec2 aside(heading.z, -heading.x);
    const double line = aside.x * origin.x + aside.y * origin.z;
    // Both sides are doubled to save halving: the box's centre from the line against its half
    // width plus the radius. For a cast along z from x = 0 with radius 1, a box from x = 3 to 5
    // gives 8 > 2 + 2 and is skipped. A vertical cast has a zero `aside` and skips nothing here.
    const auto besideLine = [&](const Bounds& bounds) {
        const glm::dvec2 low = aside * glm::dvec2(bounds.low.x, bounds.low.z);
        const glm::dvec2 high = aside * glm::dvec2(bounds.high.x, bounds.high.z);
        return std::abs(low.x + high.x + low.y + high.y - 2 * line) >
               std::abs(high.x - low.x) + std::abs(high.y - low.y) + 2 * radius;
    };

    // Nor can what lies wholly behind the start, or beyond the nearest touch found so far, be touched first.
    const double start = glm::dot(heading, origin);
    const auto outOfReach = [&](const Bounds& bounds, double reach) {
        const Vec3 low = heading * bounds.low, high = heading * bounds.high;
        const Vec3 nearest = glm::min(low, high), farthest = glm::max(low, high);
        const double from = nearest.x + nearest.y + nearest.z - start,
                     to = farthest.x + farthest.y + farthest.z - start;
        return to < -radius || from > reach + radius;
    };

    Collider* nearest = nullptr;
    double reach = maxDistance;
    for (const auto& [layer, members] : layers_) {
        if (!(layer & layers)) continue;
        for (Collider* collider : members) {
            const Bounds& bounds = collider->bounds();
            if (besideLine(bounds) || outOfReach(bounds, reach)) continue;
            const std::optional<double> distance = collider->volume().timeOfTouch(origin, radius, heading, reach);
            // Zero means that the cast starts in touch. Taking it would cut the reach to 0 and
            // hide everything farther on.
            if (!distance || *distance == 0) continue;
            nearest = collider;
            reach = *distance;
        }
    }
    if (!nearest) return std::nullopt;

    const Vec3 centre = origin + heading * reach;
    // The normal is asked for where the sphere's centre stops; one radius back along it lies the
    // point on the surface.
    const Vec3 normal = nearest->volume().separation(centre).normal;
    return Hit{nearest, centre - normal * radius, normal, reach};
}

bool Physics::overlapsSphere(const Vec3& centre, double radius, LayerMask layers) const {
    return std::ranges::any_of(colliders_, [&](const Collider* collider) {
        // A sphere that just touches, at a distance equal to its radius, does not overlap.
        return (collider->layer() & layers) && collider->volume().separation(centre).distance < radius;
    });
}

void Physics::add(Collider& collider) {
    colliders_.push_back(&collider);
    layers_[collider.layer()].push_back(&collider);
    stepper_.forgetColliders();
}

void Physics::remove(Collider& collider) {
    std::erase(colliders_, &collider);
    // The layer is the one noted when the collider started, so this is the list that it was added
    // to.
    std::erase(layers_[collider.layer()], &collider);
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
