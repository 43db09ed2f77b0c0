// Frames of the whole game while a break is rolling.
#include <benchmark/benchmark.h>

#include "bench/measuring.h"
#include "support/bot.h"

namespace {

constexpr int kFramesOfABreak = 240;

void breakTheRack(playtest::Driver& driver) {
    playtest::settle(driver);
    playtest::startMatch(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
    Bot bot(driver);
    bot.awaitTurn();
    bot.playStroke();
}

void drawnFrame(benchmark::State& state) {
    playtest::Driver driver({.size = {state.range(0), state.range(1)}});
    breakTheRack(driver);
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
BENCHMARK(drawnFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Iterations(kFramesOfABreak)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void frameWithoutDrawing(benchmark::State& state) {
    playtest::Driver driver;
    breakTheRack(driver);
    for (auto _ : state) driver.frame();
}
BENCHMARK(frameWithoutDrawing)->Iterations(kFramesOfABreak)->Unit(benchmark::kMillisecond);

}  // namespace
