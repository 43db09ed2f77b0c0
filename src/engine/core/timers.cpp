/*
 * Keeps timers in an unsorted vector and, in each tick, runs the due ones by due time, earliest
 * first. A timer is moved on or erased before its action runs, so the action finds the vector in
 * order and may change it. The tick count keeps a timer scheduled during a tick from running
 * before the next.
 */
#include "engine/core/timers.h"

#include "engine/core/errors.h"

namespace engine {

void Timers::repeat(double delay, double period, Action action, int times) {
    cancel(action);
    if (times != 0) timers_.push_back({std::move(action), now(base_) + delay, period, times, ticks_ + 1});
}

void Timers::cancel(const Action& action) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.action == action; });
}

void Timers::cancelAllOf(const Tracked& owner) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.action.belongsTo(owner); });
}

bool Timers::pending(const Action& action) const {
    return std::ranges::any_of(timers_, [&](const Timer& timer) { return timer.action == action; });
}

void Timers::tick() {
    ++ticks_;
    std::erase_if(timers_, [](const Timer& timer) { return !timer.action; });
    const double time = now(base_) + Clock::kTolerance;

    // An action may add and cancel timers, so the next one is searched afresh each time.
    for (;;) {
        auto next = timers_.end();
        for (auto timer = timers_.begin(); timer != timers_.end(); ++timer) {
            const bool due = timer->due <= time && timer->firstTick <= ticks_;
            if (due && (next == timers_.end() || timer->due < next->due)) next = timer;
        }
        if (next == timers_.end()) return;

        // A copy, because the erase below, or a timer that the action adds, would invalidate
        // `next`.
        const Action action = next->action;
        // With a period of 1 and due at 3, a tick at 5.5 runs it for 3, 4 and 5 and leaves it due
        // at 6.
        next->due += next->period;
        // Without a positive period it would stay due, and an endless timer would hold this loop
        // forever.
        if (next->period <= 0) next->firstTick = ticks_ + 1;
        if (next->timesLeft != kEndless && --next->timesLeft == 0) timers_.erase(next);
        guarded(action);
    }
}

}  // namespace engine
