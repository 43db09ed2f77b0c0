#include "match/rules/re_spot.h"

#include <algorithm>
#include <cmath>

#include "match/measures.h"
#include "match/rules/rack.h"

namespace match {
using engine::Vec3;

Vec3 snookerReSpotColorBall(const BallSet& balls, const Ball& colour) {
    constexpr double kStep = 0.01, kFarthestBehind = 7.5;
    constexpr int kPink = 6;
    const Vec3 own = balls.sceneSpotOf(colour.number);
    if (balls.isClear(own, colour)) return own;

    for (int value = Snooker::kBlack; value >= Snooker::kYellow; --value) {
        const Vec3& spot = balls.sceneSpotOf(Snooker::ballOf(value));
        if (balls.isClear(spot, colour)) return spot;
    }

    // The pink and the black may go back by as many whole units as lie between their spots and the table's end.
    const double behind =
        Snooker::valueOf(colour.number) >= kPink ? std::floor(MAX_PLAY_AREA_LIMIT.z - own.z) : kFarthestBehind;
    Vec3 spot = own;
    for (; spot.z <= std::min(own.z + behind, MAX_PLAY_AREA_LIMIT.z); spot.z += kStep) {
        if (balls.isClear(spot, colour)) return spot;
    }
    for (spot = own; spot.z >= -MAX_PLAY_AREA_LIMIT.z; spot.z -= kStep) {
        if (balls.isClear(spot, colour)) return spot;
    }
    return balls.nearestFreeSpot(own, colour);
}

}  // namespace match
