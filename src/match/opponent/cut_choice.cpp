/*
 * Picks a ball and a pocket by angle alone, for the computer's rough strokes. The wider the angle
 * at the ball between cue ball and pocket, the straighter the pot: 180 degrees is dead straight,
 * and a hidden pocket scores 0. The choice from a list and the choice for the eight share one
 * search and differ only in which of two equal pockets wins. A ball that has to be played skips
 * the scoring and gets its straightest pocket. Nothing is remembered between calls, and the pocket
 * list must not be empty when a ball that must be played can be reached.
 */
#include "match/opponent/cut_choice.h"

#include <algorithm>

#include "match/aim/lines.h"
#include "match/rules/rack.h"

namespace match {
using namespace engine;
namespace {

// The cut is 180 less this angle, so above 100 means a cut under 80 degrees.
constexpr double kPromisingAngle = 100;

// Works in the plane, because pocket and ball may differ in height. The cast sets out one unit
// from the ball's centre towards the pocket and looks for object balls only, so neither a cushion
// nor the cue ball can close a pocket.
bool isPocketOpen(const Vec3& ball, const Vec3& pocket) {
    const Vec3 way = atHeight(pocket - ball, 0);
    return !Physics::get().sphereCast(ball + directionOf(way), S_CAST_RADIUS_SM, directionOf(way), glm::length(way),
                                      ballsLayerMask);
}

Vec3 straightestPocket(const Vec3& cueBall, const Vec3& ball, const std::vector<Vec3>& pockets) {
    return std::ranges::max(pockets, {}, [&](const Vec3& pocket) { return potAngle(cueBall, ball, pocket); });
}

/// Of the balls with the widest angle, the first; of its pockets with that angle, the first or the last.
std::optional<PotChoice> bestPot(const BallSet& balls, const std::vector<int>& candidates,
                                 const std::vector<Vec3>& pockets, bool lastOfEqualPockets) {
    const Vec3 cueBall = balls.cue.position();
    std::optional<PotChoice> best;
    // Starting at 0 keeps hidden pockets out, as their angle of 0 is never wider. A ball with no
    // open pocket therefore leaves best untouched.
    double bestAngle = 0;
    for (const int number : candidates) {
        const Vec3 ball = balls.numbered(number).position();
        if (!isWayClear(cueBall, ball, S_CAST_RADIUS_SM, ballLineLayerMask)) continue;
        const std::vector<double> angles = aiGetAllPossibleHoleAngles(cueBall, ball, pockets);
        for (size_t pocket = 0; pocket < angles.size(); ++pocket) {
            const bool wider = angles[pocket] > bestAngle;
            // An equal angle replaces the choice only within the same ball. With angles of 0, 130
            // and 130 the third pocket is taken, or the second when lastOfEqualPockets is false;
            // another ball at 130 changes nothing.
            const bool laterOfEqual = lastOfEqualPockets && best && best->ball == number && angles[pocket] == bestAngle;
            if (!wider && !laterOfEqual) continue;
            bestAngle = angles[pocket];
            best = {number, pockets[pocket], bestAngle > kPromisingAngle};
        }
    }
    // A best angle of 95, say, is too thin, so the pocket becomes the straightest of all, open or
    // hidden. The flag stays false to tell the caller so.
    if (best && !best->promising)
        best->pocket = straightestPocket(cueBall, balls.numbered(best->ball).position(), pockets);
    return best;
}

}  // namespace

std::vector<double> aiGetAllPossibleHoleAngles(const Vec3& cueBall, const Vec3& ball,
                                               const std::vector<Vec3>& pockets) {
    std::vector<double> angles;
    for (const Vec3& pocket : pockets)
        angles.push_back(isPocketOpen(ball, pocket) ? potAngle(cueBall, ball, pocket) : 0);
    return angles;
}

std::optional<PotChoice> aiStepForBestBall(const BallSet& balls, const std::vector<int>& candidates,
                                           const std::vector<Vec3>& pockets) {
    return bestPot(balls, candidates, pockets, true);
}

std::optional<PotChoice> aiTarget8Ball(const BallSet& balls, const std::vector<Vec3>& pockets) {
    return bestPot(balls, {kEight}, pockets, false);
}

std::optional<PotChoice> aiStepForTargetBallOnly(const BallSet& balls, int target, const std::vector<Vec3>& pockets) {
    const Vec3 cueBall = balls.cue.position(), ball = balls.numbered(target).position();
    // Only object balls can block the way here; cushions are not in the mask. The pocket is not
    // tested for being open, and promising is set whatever the angle.
    if (!isWayClear(cueBall, ball, S_CAST_RADIUS_SM, ballsLayerMask)) return std::nullopt;
    return PotChoice{target, straightestPocket(cueBall, ball, pockets), true};
}

}  // namespace match
