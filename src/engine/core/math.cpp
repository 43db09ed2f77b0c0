/*
 * Rect and Affine do the flat screen geometry in floats, while the rest handles directions,
 * rotations and angles in doubles. fromEuler and toEuler share one turning order, and lookAlong
 * builds on fromEuler, so a change to that order must reach all three. Yaws, Euler angles and
 * shortest turns go through wrap, which sets their range.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::intersect(const Rect& other) const {
    const Vec2 from = glm::max(origin, other.origin);
    // Rectangles that do not overlap give a size of zero on that axis, not a negative one.
    return {from, glm::max(glm::min(end(), other.end()) - from, 0.0f)};
}

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            *this * inner.origin};
}

// Needs a determinant other than zero, so neither axis may be scaled to nothing.
Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    const Vec2 x = Vec2(yAxis.y, -xAxis.y) / determinant;
    const Vec2 y = Vec2(-yAxis.x, xAxis.x) / determinant;
    return {x, y, -(x * origin.x + y * origin.y)};
}

Rect Affine::bounds(const Rect& rect) const {
    // Half the extent: absolute values make each axis add to it, whichever way it points.
    const Vec2 reach = (glm::abs(xAxis) * rect.size.x + glm::abs(yAxis) * rect.size.y) / 2.0f;
    return {*this * rect.centre() - reach, reach * 2.0f};
}

Vec3 directionOf(const Vec3& vector) {
    constexpr double kShortest = 1e-9;
    const double length = glm::length(vector);
    return length < kShortest ? kZero : vector / length;
}

double angleBetween(const Vec3& a, const Vec3& b) {
    if (a == kZero || b == kZero) return 0;
    // The lengths of both vectors cancel out in atan2, so neither needs to be normalized.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

double yawOf(const Vec3& direction) { return wrap(glm::degrees(std::atan2(direction.x, direction.z)), 360); }

Vec3 directionOfYaw(double yaw) { return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))}; }

Quat fromEuler(const Vec3& angles) {
    const Vec3 radians = glm::radians(angles);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 toEuler(const Quat& rotation) {
    constexpr double kStraightUp = 1 - 1e-12;
    const glm::dmat3 axes = glm::mat3_cast(rotation);
    const double sinePitch = std::clamp(-axes[2].y, -1.0, 1.0);
    Vec3 radians{std::asin(sinePitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    // Looking straight up or down, yaw and roll turn about the same line. Yaw takes the whole
    // turn: pitch 90, yaw 30, roll 10 comes back as 90, 20, 0.
    if (std::abs(sinePitch) > kStraightUp) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x, 360), wrap(degrees.y, 360), wrap(degrees.z, 360)};
}

Quat lookAlong(const Vec3& direction) {
    const double pitch = glm::degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z)));
    return fromEuler({pitch, yawOf(direction), 0});
}

double wrap(double value, double length) {
    const double wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which must become 0.
    return wrapped < length ? wrapped : 0;
}

// With length 10, 13 gives 10 - |13 - 10| = 7.
double pingPong(double value, double length) { return length - std::abs(wrap(value, 2 * length) - length); }

// From 350 to 10: -340 + 180 wraps to 200, so the turn is 20.
double turnBetween(double from, double to) { return wrap(to - from + 180, 360) - 180; }

double smoothDampAngle(double current, double target, double& velocity, double smoothTime, double elapsed) {
    return smoothDamp(current, current + turnBetween(current, target), velocity, smoothTime, elapsed);
}

}  // namespace engine
