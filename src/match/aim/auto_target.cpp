// Which ball the cue is turned to when a turn begins.
#include <algorithm>

#include "engine/core/random.h"
#include "match/aim/lines.h"
#include "match/measures.h"
#include "match/table.h"

namespace match {
namespace {

/// The numbers of the balls worth aiming at, best first.
std::vector<int> candidates(const Rack& rack) {
    if (rack.hasGroups()) {
        if (rack.groups.ballsAssigned || rack.groups.cleared(rack.currentTurn)) return rack.ballsOf(rack.currentTurn);
        return rack.remaining(engine::Random::get().coinFlip() ? SOLID : STRIPES);
    }
    if (rack.gameMode == GAME_MODE::NINE_BALL) return {rack.nineBallNextTarget + 1};
    if (rack.gameMode == GAME_MODE::SNOOKER) {
        std::vector<int> balls = rack.snookerBallsOn();
        if (rack.snooker.snookerTargetBall == Snooker::kAnyColour) std::ranges::reverse(balls);
        return balls;
    }
    return rack.isLevel() ? std::vector<int>() : std::vector{1};
}

}  // namespace

void Aim::doAutoTarget() {
    const BallSet& balls = table_.balls;
    const std::vector<int> numbers = candidates(table_.rack);
    if (numbers.empty()) return resetCueAndCamDirection(nullptr);
    const auto reachable = std::ranges::find_if(numbers, [&](int number) {
        return isWayClear(balls.cue.position(), balls.numbered(number).position(), S_CAST_RADIUS_BIG,
                          ballLineLayerMask);
    });
    resetCueAndCamDirection(&balls.numbered(reachable == numbers.end() ? numbers.front() : *reachable));
}

void Aim::aimAtRack() {
    // In snooker, the back corner of the reds on the cue ball's side.
    constexpr int kRightCornerRed = 14, kLeftCornerRed = 12;
    const BallSet& balls = table_.balls;
    if (table_.rack.isLevel()) return resetCueAndCamDirection(balls.FindLevelBallsByIndexActive(1));
    if (table_.rack.gameMode != GAME_MODE::SNOOKER) return resetCueAndCamDirection(&balls.numbered(1));
    resetCueAndCamDirection(&balls.numbered(balls.cue.position().x > 0 ? kRightCornerRed : kLeftCornerRed));
}

}  // namespace match
