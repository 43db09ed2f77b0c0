/*
 * Steps coroutines through a condition kept in each promise: a wait stores a function there, and
 * the routine is resumed once that function is empty or returns true. Awaiting another routine
 * stores that one's step as the condition, so stepping the outer routine drives the inner. Ended
 * routines leave the list only after the whole pass.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/errors.h"

namespace engine {

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

bool Routine::step() {
    promise_type& promise = frame_.promise();
    if (promise.mayGoOn && !promise.mayGoOn()) return false;
    // Cleared before resuming, since the code that then runs may store its next condition here.
    promise.mayGoOn = nullptr;
    frame_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return frame_.done();
}

void Routine::await_suspend(Frame waiting) {
    waiting.promise().mayGoOn = [this] { return step(); };
}

Wait nextFrame() { return Wait(nullptr); }

Wait waitSeconds(double seconds) {
    const double end = now(TimeBase::Game) + seconds - Clock::kTolerance;
    return Wait([end] { return now(TimeBase::Game) >= end; });
}

void RunningRoutine::step() {
    if (!owner_) stop();
    const double time = now(TimeBase::Real);
    // A routine started during a frame has already taken its step at this time, so a tick in the
    // same frame passes over it.
    if (isDisposed() || std::exchange(lastStepTime_, time) == time) return;
    bool ended = true;  // Unless the step returns.
    guarded([&] { ended = routine_.step(); });
    if (ended) stop();
}

Handle<RunningRoutine> Routines::start(const Tracked& owner, Routine routine) {
    RunningRoutine& started = running_.emplace_back(owner, std::move(routine));
    started.step();
    return &started;
}

void Routines::tick() {
    for (RunningRoutine& routine : running_) routine.step();
    running_.remove_if([](const RunningRoutine& routine) { return routine.isDisposed(); });
}

}  // namespace engine
