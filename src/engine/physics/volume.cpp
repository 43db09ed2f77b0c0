/*
 * Measures how far a point lies from a rounded box, and when a moving sphere first touches it.
 * Distances are taken in the box's own axes, which must be perpendicular unit vectors, because
 * multiplying by them from the right stands in for their inverse. The time of touch comes from a
 * quadratic when the box is a point, and otherwise from repeated calls of `separation` along the
 * path.
 */
#include "engine/physics/volume.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kArrived = 1e-10;

std::optional<double> timeToReach(const Vec3& offset, double distance, const Vec3& velocity, double limit) {
    const double outside = glm::dot(offset, offset) - distance * distance;
    if (outside <= 0) return 0;
    const double approach = -glm::dot(offset, velocity);
    const double discriminant = approach * approach - glm::dot(velocity, velocity) * outside;
    if (approach <= 0 || discriminant < 0) return std::nullopt;
    // The earlier root, in a form that never divides by the squared speed. At offset 5, distance 1
    // and closing speed 2, `outside` is 24, `approach` 10 and the discriminant 4, so the time is
    // 24 / 12 = 2.
    const double time = outside / (approach + std::sqrt(discriminant));
    return time <= limit ? std::optional(time) : std::nullopt;
}

}  // namespace

Bounds Volume::bounds() const {
    const Vec3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {centre - reach, centre + reach};
}

Separation Volume::separation(const Vec3& point) const {
    const Vec3 local = (point - centre) * axes;
    const Vec3 beyond = local - glm::clamp(local, -halfSize, halfSize);
    const double distance = glm::length(beyond);
    if (distance > kArrived) return {distance - radius, axes * (beyond / distance)};

    // Inside the box `beyond` has no direction, so the nearest face gives the normal; ties go to
    // x, then y.
    const Vec3 depth = halfSize - glm::abs(local);
    const int face = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.y <= depth.z ? 1 : 2;
    return {-depth[face] - radius, local[face] < 0 ? -axes[face] : axes[face]};
}

std::optional<double> Volume::timeOfTouch(const Vec3& origin, double sphereRadius, const Vec3& velocity,
                                          double limit) const {
    if (halfSize == kZero) return timeToReach(origin - centre, radius + sphereRadius, velocity, limit);

    // Newton's method. The volume is convex, so a step up to its tangent plane never passes the surface.
    for (double time = 0; time <= limit;) {
        const auto [distance, normal] = separation(origin + velocity * time);
        const double gap = distance - sphereRadius;
        if (gap <= kArrived) return time;
        const double closing = -glm::dot(velocity, normal);
        if (!(closing > 0)) break;
        const double next = time + gap / closing;
        // The step is too small to change the double, and going on would loop for ever.
        if (next == time) return time;
        time = next;
    }
    return std::nullopt;
}

}  // namespace engine
