// Code that runs a piece each frame.
//
//     Routine Splash::run() {
//         co_await waitSeconds(1);
//         co_await waitUntil([&] { return request.done(); });
//     }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <list>

#include "engine/core/handle.h"
#include "engine/core/service.h"

namespace engine {

/// A coroutine that Routines steps. Awaiting another Routine runs that one to its end first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> mayGoOn;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine();

    /// Runs up to the next wait, if the last one is over. True once the routine has ended.
    bool step();

    bool await_ready() { return step(); }
    void await_suspend(Frame waiting);
    void await_resume() {}

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine awaits. Every wait lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> over) : over_(std::move(over)) {}

    bool await_ready() { return false; }
    void await_suspend(Routine::Frame waiting) { waiting.promise().mayGoOn = std::move(over_); }
    void await_resume() {}

private:
    std::function<bool()> over_;
};

Wait nextFrame();
/// On game time.
Wait waitSeconds(double seconds);
/// Capture by reference only: GCC 12 destroys the captures of a lambda inside `co_await` twice.
inline Wait waitUntil(std::function<bool()> condition) { return Wait(std::move(condition)); }

/// A started routine; a handle to it turns empty when it ends.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(const Tracked& owner, Routine routine) : owner_(&owner), routine_(std::move(routine)) {}

    void stop() { markDisposed(); }
    void step();

private:
    Handle<const Tracked> owner_;
    Routine routine_;
    double lastStepTime_ = -1;
};

class Routines : public Service<Routines> {
public:
    /// Runs the routine up to its first wait at once. It stops when its owner is disposed.
    Handle<RunningRoutine> start(const Tracked& owner, Routine routine);
    void tick();

private:
    std::list<RunningRoutine> running_;
};

}  // namespace engine
