// The rough choice of a ball and a pocket, by how thin the cut would be.
#pragma once

#include <optional>
#include <vector>

#include "match/balls/ball_set.h"

namespace match {

struct PotChoice {
    int ball;
    engine::Vec3 pocket;
    /// The way to the pocket is open, and the cut is under 80 degrees. Otherwise it is only the straightest pocket.
    bool promising;
};

/// The straightest pot among the balls that the cue ball can reach and that have an open way to some pocket. Of two
/// pockets as straight, the later is taken.
std::optional<PotChoice> aiStepForBestBall(const BallSet& balls, const std::vector<int>& candidates,
                                           const std::vector<engine::Vec3>& pockets);

/// The same for the eight, which takes the earlier of two pockets as straight.
std::optional<PotChoice> aiTarget8Ball(const BallSet& balls, const std::vector<engine::Vec3>& pockets);

/// By pocket: the angle at the ball between the cue ball and the pocket, or 0 where another ball hides the pocket.
std::vector<double> aiGetAllPossibleHoleAngles(const engine::Vec3& cueBall, const engine::Vec3& ball,
                                               const std::vector<engine::Vec3>& pockets);

/// The straightest pocket for a ball that must be played, unless another ball hides it.
std::optional<PotChoice> aiStepForTargetBallOnly(const BallSet& balls, int target,
                                                 const std::vector<engine::Vec3>& pockets);

}  // namespace match
