#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

/// After a stall the game goes on from where it was, instead of racing to catch up.
constexpr double kLongestFrame = 0.25;

}  // namespace

std::int64_t Clock::unixTime() const {
    constexpr double kRounding = 1e-5;
    return unixTimeAtStart_ ? std::int64_t(std::floor(*unixTimeAtStart_ + realTime_ + kRounding)) : std::time(nullptr);
}

double Clock::stepFraction() const { return std::clamp(gameTime_ / kFixedStep - double(fixedSteps_), 0.0, 1.0); }

void Clock::beginFrame(double realSeconds) {
    realDelta_ = std::min(realSeconds, kLongestFrame);
    gameDelta_ = realDelta_ * timeScale;
    realTime_ += realDelta_;
    gameTime_ += gameDelta_;
}

bool Clock::nextFixedStep() {
    inFixedStep_ = double(fixedSteps_ + 1) * kFixedStep <= gameTime_ + kTolerance;
    if (inFixedStep_) ++fixedSteps_;
    return inFixedStep_;
}

}  // namespace engine
