// Lines of sight across the table.
#pragma once

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "match/measures.h"

namespace match {

/// Whether a sphere gets from one point to within a ball's width of another without meeting anything on the layers.
inline bool isWayClear(const engine::Vec3& from, const engine::Vec3& to, double radius, engine::LayerMask layers) {
    const double reach = glm::distance(from, to) - ballScale;
    return reach <= 0 ||
           !engine::Physics::get().sphereCast(from, radius, engine::directionOf(to - from), reach, layers);
}

/// The angle at `ball` between the cue ball and a pocket: 180 for a straight pot, less by the cut.
inline double potAngle(const engine::Vec3& cueBall, const engine::Vec3& ball, const engine::Vec3& pocket) {
    return engine::angleBetween(atHeight(cueBall - ball, 0), atHeight(pocket - ball, 0));
}

/// Which way the aim must turn from the ball's centre to cut it towards the pocket: 1 (clockwise) when the pocket lies
/// to the left, else -1.
inline double checkPointSide(const engine::Vec3& cueBall, const engine::Vec3& ball, const engine::Vec3& pocket) {
    return glm::cross(cueBall - ball, pocket - ball).y > 0 ? 1 : -1;
}

/// A way to turn, where either will do.
inline int getRandomOneOrMinusOne() { return engine::Random::get().coinFlip() ? 1 : -1; }

}  // namespace match
