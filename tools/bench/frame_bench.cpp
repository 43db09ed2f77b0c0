// Frames of the whole game: while a break is rolling, and in the menus.
#include <benchmark/benchmark.h>

#include "bench/measuring.h"
#include "framework/screen/layer_manager.h"
#include "support/bot.h"

namespace {

// The count is fixed because each iteration moves the same match on by a frame, so every run times
// the same stretch of play.
constexpr int kFramesOfABreak = 240;
constexpr int kMenuFrames = 120;

// Brings a new driver to the moment after the first stroke. The bot must wait for its turn before
// it plays, and callers do all this ahead of their timed loop.
void breakTheRack(playtest::Driver& driver) {
    playtest::settle(driver);
    playtest::startMatch(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
    Bot bot(driver);
    bot.awaitTurn();
    bot.playStroke();
}

// Times a game frame and its drawing as one sample and reports the median, so that a few slow
// frames hardly move it: of 240 samples it is the one at index 120 once sorted.
void measureDrawnFrames(benchmark::State& state, playtest::Driver& driver) {
    // Drawn once untimed, so that whatever only the first picture has to prepare stays out of the
    // samples.
    driver.draw();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.push_back(millisecondsOf([&] {
            driver.frame();
            driver.draw();
        }));
    }
    state.counters["median_ms"] = medianOf(milliseconds);
    state.counters["resident_MB"] = residentMegabytes();
}

void drawnFrame(benchmark::State& state) {
    playtest::Driver driver({.size = {state.range(0), state.range(1)}});
    breakTheRack(driver);
    measureDrawnFrames(state, driver);
}
BENCHMARK(drawnFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Iterations(kFramesOfABreak)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void drawnMenuFrame(benchmark::State& state, bool onMap) {
    playtest::Driver driver({.prefs = {{"guideStatus", "1"}}});
    driver.waitForGameScene();
    driver.wait(1);
    // The day's first start offers the sign-in.
    for (const auto& [className, screen] : LayerManager::getInst().openScreens()) {
        if (className != "LoginUI") screen->dispose();
    }
    if (onMap) driver.tap("LoginUI/LevelBtn");
    measureDrawnFrames(state, driver);
}
BENCHMARK_CAPTURE(drawnMenuFrame, home, false)
    ->Iterations(kMenuFrames)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawnMenuFrame, map, true)
    ->Iterations(kMenuFrames)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Has no counters of its own: the result is the library's mean time for a frame, without any
// drawing.
void frameWithoutDrawing(benchmark::State& state) {
    playtest::Driver driver;
    breakTheRack(driver);
    for (auto _ : state) driver.frame();
}
BENCHMARK(frameWithoutDrawing)->Iterations(kFramesOfABreak)->Unit(benchmark::kMillisecond);

}  // namespace
