// The table's measures and the layers of its scene. x runs across the table and z along it, in scene units.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace match {

/// A ball's diameter.
inline constexpr double ballScale = 1.5;
inline constexpr double kBallRadius = ballScale / 2;
/// The height of the centre of a ball on the cloth.
inline constexpr double kBallHeight = 14.16;

/// Their z is the head line.
inline constexpr engine::Vec3 CUEBALL_START_POS{0, kBallHeight, -13.25};
inline constexpr engine::Vec3 CUEBALL_START_SNOOKER_POS{0, kBallHeight, -12.78};
/// How far to the side of the brown a snooker frame starts.
inline constexpr double kSnookerStartAside = 3.7;
/// How far from the table's centre a ball's centre can lie.
inline constexpr engine::Vec3 MAX_PLAY_AREA_LIMIT{11, 0, 24};

inline constexpr int TOTAL_HOLES_COUNT = 6;
/// A ball this slow counts as stopped.
inline constexpr double BALL_STANDING_VEL = 0.1;

/// Radii of the casts that stand for a ball. The smaller ones slip past what a ball would only brush.
inline constexpr double S_CAST_RADIUS_SM = 0.48 * ballScale;
inline constexpr double S_CAST_RADIUS_BIG = 0.49 * ballScale;
inline constexpr double S_CAST_RADIUS_FULL = 0.5 * ballScale;
/// Longer than anything on the table.
inline constexpr double kCastReach = 100;

/// The object balls. The cue ball is in none of these masks.
inline const engine::LayerMask ballsLayerMask = engine::layerNamed("ballsLayer");
/// Cushions and the pockets' walls.
inline const engine::LayerMask tableSideLayerMask = engine::layerNamed("tableColLayer");
/// Whatever stops a ball's line.
inline const engine::LayerMask ballLineLayerMask = ballsLayerMask | tableSideLayerMask;
inline const engine::LayerMask ballsTouchLayerMask = engine::layerNamed("ballsTouchLayer");
inline const engine::LayerMask clothLayerMask = engine::layerNamed("checkBallInHand");
inline const engine::LayerMask aimPointsLayerMask = engine::layerNamed("autoHoles");
inline const engine::LayerMask boundingBoxLayerMask = engine::layerNamed("boundingBox");

inline constexpr const char* kBallTag = "ballTag";
inline constexpr const char* kCushionTag = "colSideTag";
inline constexpr const char* kJawTag = "colSideEndTag";
inline constexpr const char* kPocketWallTag = "colHoleTag";

/// The point above or below `point` at this height.
constexpr engine::Vec3 atHeight(const engine::Vec3& point, double height) { return {point.x, height, point.z}; }

}  // namespace match
