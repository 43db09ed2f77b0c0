// The geometry behind colliders.
#pragma once

#include <glm/mat3x3.hpp>

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// An upright box around something, to rule out quickly what cannot touch it.
struct Bounds {
    Vec3 low = kZero;
    Vec3 high = kZero;

    bool overlaps(const Bounds& other) const {
        return low.z <= other.high.z && high.z >= other.low.z && low.x <= other.high.x && high.x >= other.low.x &&
               low.y <= other.high.y && high.y >= other.low.y;
    }
    bool contains(const Bounds& other) const {
        return glm::min(low, other.low) == low && glm::max(high, other.high) == high;
    }
    /// Around everything that these bounds pass on their way, and `margin` more.
    Bounds swept(const Vec3& travel, double margin) const {
        return {low + glm::min(travel, kZero) - margin, high + glm::max(travel, kZero) + margin};
    }
    bool operator==(const Bounds&) const = default;
};

/// How a point lies to a volume.
struct Separation {
    /// From the surface; negative inside.
    double distance;
    /// Out of the volume.
    Vec3 normal;
};

/// Everything within `radius` of a box. That is a sphere when the box is a point, a capsule when it is a line, and
/// the box itself when the radius is 0.
struct Volume {
    Vec3 centre = kZero;
    double radius = 0;
    Vec3 halfSize = kZero;
    glm::dmat3 axes{1};

    Bounds bounds() const;
    Separation separation(const Vec3& point) const;
    /// When a sphere moving from `origin` first touches the volume: 0 if it does already, nothing if not by `limit`.
    std::optional<double> timeOfTouch(const Vec3& origin, double sphereRadius, const Vec3& velocity,
                                      double limit) const;
};

}  // namespace engine
