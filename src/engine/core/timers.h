// Calls that wait.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/clock.h"

namespace engine {

/// A timer is known by its action: scheduling an equal action again restarts it. It is dropped with the action's owner.
/// A delay of 0 means the next tick, even while the time stands still.
class Timers {
public:
    static constexpr int kEndless = -1;

    explicit Timers(TimeBase base) : base_(base) {}

    void once(double delay, Action action) { repeat(delay, 0, std::move(action), 1); }
    /// Runs as often as it fell due, however long the frame; with a period of 0, once a frame.
    void repeat(double delay, double period, Action action, int times = kEndless);
    void everyFrame(Action action) { repeat(0, 0, std::move(action)); }

    void cancel(const Action& action);
    void cancelAllOf(const Tracked& owner);
    bool pending(const Action& action) const;

    void tick();

private:
    struct Timer {
        Action action;
        double due;
        double period;
        int timesLeft;
        std::uint64_t firstTick;
    };

    TimeBase base_;
    std::vector<Timer> timers_;
    std::uint64_t ticks_ = 0;
};

/// Delayed calls on game time: they wait while the game is paused.
class GameTimers : public Timers, public Service<GameTimers> {
public:
    GameTimers() : Timers(TimeBase::Game) {}
};

/// The UI toolkit's timers, on real time.
class UiTimers : public Timers, public Service<UiTimers> {
public:
    UiTimers() : Timers(TimeBase::Real) {}
};

}  // namespace engine
