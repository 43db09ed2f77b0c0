/*
 * Runs frames by hand and checks when and how often timers, routines and tweens act. The tests
 * hand work to a Counter, which counts its calls and, as a Tracked owner, can be closed to end its
 * routine. Game timers follow the clock's time scale, UI timers do not.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/timers.h"
#include "engine/core/tween.h"
#include "support/test_engine.h"

namespace {
using namespace engine;

struct Counter : Tracked {
    int count = 0;
    void bump() { ++count; }
    void close() { markDisposed(); }
};

struct Time : testing::Test, TestEngine {
    Counter game, real;
};

TEST_F(Time, GameTimersWaitOutAPauseAndUiTimersDoNot) {
    GameTimers::get().once(1, {&game, &Counter::bump});
    UiTimers::get().once(1, {&real, &Counter::bump});
    Clock::get().timeScale = 0;
    run(2);
    EXPECT_EQ(game.count, 0);
    EXPECT_EQ(real.count, 1);

    Clock::get().timeScale = 1;
    // One frame short of a second, nothing has fired yet, so the two paused seconds counted for
    // nothing.
    run(1 - kFrame);
    EXPECT_EQ(game.count, 0);
    frame();
    EXPECT_EQ(game.count, 1);
}

TEST_F(Time, ARepeatShorterThanAFrameRunsAsOftenAsItFellDue) {
    GameTimers::get().repeat(0.1, 0.01, {&game, &Counter::bump});
    UiTimers::get().everyFrame({&real, &Counter::bump});
    run(1);
    // Due at 0.1 s and then every 0.01 s up to 1 s: 0.9 / 0.01 + 1 = 91 calls, several to a frame.
    EXPECT_EQ(game.count, 91);
    EXPECT_EQ(real.count, 60);
}

TEST_F(Time, TheSameMethodRestartsItsTimerButEachLambdaIsATimerOfItsOwn) {
    for (int press = 0; press < 3; ++press) {
        UiTimers::get().once(0.5, {&game, &Counter::bump});
        UiTimers::get().once(0.5, {&real, [this] { real.bump(); }});
        run(0.3);
    }
    run(1);
    // Started at 0, 0.3 and 0.6 s, the method's timer is put off from 0.5 to 0.8 to 1.1 s and
    // fires once.
    EXPECT_EQ(game.count, 1);
    EXPECT_EQ(real.count, 3);
}

TEST_F(Time, AFailingTimerIsCountedAndTheRestGoOn) {
    UiTimers::get().once(0, [] { throw std::runtime_error("on purpose"); });
    UiTimers::get().once(0, {&real, &Counter::bump});
    frame();
    EXPECT_EQ(Log::get().exceptionCount(), 1);
    EXPECT_EQ(real.count, 1);
}

Routine bumpAfterASecond(Counter& counter) {
    co_await waitSeconds(1);
    counter.bump();
}

Routine bumpForEver(Counter& counter) {
    counter.bump();
    co_await nextFrame();
    for (;;) co_await bumpAfterASecond(counter);
}

TEST_F(Time, ARoutineStartsAtOnceAndStopsWithItsOwner) {
    const auto routine = Routines::get().start(game, bumpForEver(game));
    EXPECT_EQ(game.count, 1);
    run(2.5);
    EXPECT_EQ(game.count, 3);
    game.close();
    run(2);
    EXPECT_EQ(game.count, 3);
    EXPECT_FALSE(routine);
}

TEST_F(Time, ATweenEndsExactlyOnItsTarget) {
    double value = 0;
    Tweens::get().start({.seconds = 1, .onStep = [&](double t) { value = t; }, .onEnd = {&game, &Counter::bump}});
    run(0.5);
    // Half the time gives 0.75 and not 0.5, so a tween is not linear unless told otherwise.
    EXPECT_NEAR(value, 0.75, 1e-6);
    run(1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(game.count, 1);
}

}  // namespace
