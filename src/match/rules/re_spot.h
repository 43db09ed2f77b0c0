// Where a potted snooker colour comes back.
#pragma once

#include "match/balls/ball_set.h"

namespace match {

/// Its own spot; else the highest free one; else as near as it fits behind its own, or failing that in front.
engine::Vec3 snookerReSpotColorBall(const BallSet& balls, const Ball& colour);

}  // namespace match
