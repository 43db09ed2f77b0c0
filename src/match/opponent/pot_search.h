// The search for an exact pot: a probe turns from the cue ball until the ball that it strikes would roll into a pocket.
#pragma once

#include <optional>
#include <vector>

#include "match/balls/ball_set.h"

namespace match {

struct FoundPot {
    int ball;
    double yaw;
    engine::Vec3 aimPoint;
    /// The way in which the probe was turning: 1 or -1.
    double side;
};

/// The first of the candidates that can be potted, into the nearest aim point that works. Every call starts afresh.
std::optional<FoundPot> AIFindTargetBallBest(const engine::Vec3& cueBall, const std::vector<Ball>& candidates,
                                             std::vector<engine::Handle<engine::Node>> holeList);

}  // namespace match
