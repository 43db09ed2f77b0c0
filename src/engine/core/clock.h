// Time. Nothing in the game reads the machine's clocks but through here, so a run can be replayed.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/service.h"

namespace engine {

/// Game time follows the time scale and stops with it; real time goes on. Both are seconds since the start.
class Clock : public Service<Clock> {
public:
    static constexpr double kFixedStep = 0.02;
    /// Times this close are the same: sums of frame lengths are not exact.
    static constexpr double kTolerance = 1e-9;

    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    /// The length of the current frame.
    double gameDelta() const { return gameDelta_; }
    double realDelta() const { return realDelta_; }

    double timeScale = 1;

    /// The device's date and time, in seconds since 1970.
    std::int64_t unixTime() const;
    /// From here on the device's clock runs from `seconds` with real time, whatever the machine's says.
    void setUnixTime(std::int64_t seconds) { unixTimeAtStart_ = double(seconds) - realTime_; }

    /// Whether a fixed step is running, and how many have begun.
    bool inFixedStep() const { return inFixedStep_; }
    std::int64_t fixedSteps() const { return fixedSteps_; }
    /// How far the frame is from the last fixed step towards the next, from 0 to 1.
    double stepFraction() const;

    void beginFrame(double realSeconds);
    /// Begins the next fixed step that has fallen due; false when there is none.
    bool nextFixedStep();

private:
    double gameTime_ = 0;
    double realTime_ = 0;
    double gameDelta_ = 0;
    double realDelta_ = 0;
    std::int64_t fixedSteps_ = 0;
    bool inFixedStep_ = false;
    std::optional<double> unixTimeAtStart_;
};

/// Which of the two times something runs on.
enum class TimeBase { Game, Real };

inline double now(TimeBase base) { return base == TimeBase::Game ? Clock::get().gameTime() : Clock::get().realTime(); }

}  // namespace engine
