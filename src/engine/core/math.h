// Vectors, angles and smoothing. Space is left-handed with y up; yaw 0 looks along +z and yaw 90 along +x.
// Angles are degrees. The scene works in doubles, the screen in floats.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_double.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::dvec3;
using Quat = glm::dquat;
using Mat4 = glm::dmat4;
using PixelSize = glm::ivec2;
/// Red, green, blue and opacity from 0 to 1, not premultiplied.
using Color = glm::vec4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A rectangle on the screen or in a picture; y grows downwards.
struct Rect {
    Vec2 origin{0, 0};
    Vec2 size{0, 0};

    Vec2 end() const { return origin + size; }
    Vec2 centre() const { return origin + size / 2.0f; }
    bool empty() const { return size.x <= 0 || size.y <= 0; }
    bool contains(Vec2 p) const { return p.x >= origin.x && p.y >= origin.y && p.x < end().x && p.y < end().y; }
    Rect intersect(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A placement in the plane: where the unit axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns clockwise on the screen, then moves.
    static Affine of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 operator*(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Affine operator*(const Affine& inner) const;
    Affine inverse() const;
    /// The upright rectangle around a placed one.
    Rect bounds(const Rect& rect) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 directionOf(const Vec3& vector);
/// From 0 to 180; 0 when either vector is zero.
double angleBetween(const Vec3& a, const Vec3& b);
/// From 0 to 360.
double yawOf(const Vec3& direction);
Vec3 directionOfYaw(double yaw);

/// Turns about z, then x, then y.
Quat fromEuler(const Vec3& angles);
/// Each angle from 0 to 360.
Vec3 toEuler(const Quat& rotation);
/// The rotation without roll whose forward is `direction`.
Quat lookAlong(const Vec3& direction);

/// `value` brought into 0..length by repeating.
double wrap(double value, double length);
/// `value` brought into 0..length by going to and fro.
double pingPong(double value, double length);
/// The shortest turn from one angle to another, from -180 to 180.
double turnBetween(double from, double to);

/// One step of a critically damped approach that takes about `smoothTime`. `velocity` carries over between steps.
template <class T>
T smoothDamp(const T& current, const T& target, T& velocity, double smoothTime, double elapsed) {
    const double stiffness = 2 / smoothTime;
    const double decay = std::exp(-stiffness * elapsed);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * elapsed;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

double smoothDampAngle(double current, double target, double& velocity, double smoothTime, double elapsed);

}  // namespace engine
