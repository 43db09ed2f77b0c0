#include "match/opponent/cut_choice.h"

#include <algorithm>

#include "match/aim/lines.h"

namespace match {
using namespace engine;
namespace {

constexpr double kPromisingAngle = 100;

bool isPocketOpen(const Vec3& ball, const Vec3& pocket) {
    const Vec3 way = atHeight(pocket - ball, 0);
    return !Physics::get().sphereCast(ball + directionOf(way), S_CAST_RADIUS_SM, directionOf(way), glm::length(way),
                                      ballsLayerMask);
}

Vec3 straightestPocket(const Vec3& cueBall, const Vec3& ball, const std::vector<Vec3>& pockets) {
    return std::ranges::max(pockets, {}, [&](const Vec3& pocket) { return potAngle(cueBall, ball, pocket); });
}

}  // namespace

std::optional<PotChoice> aiStepForBestBall(const BallSet& balls, const std::vector<int>& candidates,
                                           const std::vector<Vec3>& pockets) {
    const Vec3 cueBall = balls.cue.position();
    std::optional<PotChoice> best;
    double bestAngle = 0;
    for (const int number : candidates) {
        const Vec3 ball = balls.numbered(number).position();
        if (!isWayClear(cueBall, ball, S_CAST_RADIUS_SM, ballLineLayerMask)) continue;
        for (const Vec3& pocket : pockets) {
            const double angle = potAngle(cueBall, ball, pocket);
            if (angle <= bestAngle || !isPocketOpen(ball, pocket)) continue;
            bestAngle = angle;
            best = {number, pocket, angle > kPromisingAngle};
        }
    }
    if (best && !best->promising)
        best->pocket = straightestPocket(cueBall, balls.numbered(best->ball).position(), pockets);
    return best;
}

std::optional<PotChoice> aiStepForTargetBallOnly(const BallSet& balls, int target, const std::vector<Vec3>& pockets) {
    const Vec3 cueBall = balls.cue.position(), ball = balls.numbered(target).position();
    if (!isWayClear(cueBall, ball, S_CAST_RADIUS_SM, ballsLayerMask)) return std::nullopt;
    return PotChoice{target, straightestPocket(cueBall, ball, pockets), true};
}

}  // namespace match
