// Long runs: random strokes, whole matches, and the ladder.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <ctime>

#include "engine/core/log.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "support/soak.h"

namespace {
using namespace KV::Scripts::module::Game;
using playtest::table;

void report(benchmark::State& state, const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    state.counters["faults"] = double(faults.size());
}

void randomStrokes(benchmark::State& state) {
    playtest::Driver driver;
    playtest::settle(driver);
    for (auto _ : state) report(state, playRandomStrokes(driver, int(state.range())));
}
BENCHMARK(randomStrokes)->Arg(20'000)->Iterations(1)->Unit(benchmark::kSecond);

void mixedMatches(benchmark::State& state) {
    playtest::Driver driver;
    playtest::settle(driver);
    Bot bot(driver);
    // The computer searches within one frame, while the balls stand. Processor time leaves other programs out.
    std::clock_t slowest = 0;
    bot.frame = [&] {
        if (!table().play.aiPlaying || !table().play.ballIsStanding) return driver.frame();
        const std::clock_t start = std::clock();
        driver.frame();
        slowest = std::max(slowest, std::clock() - start);
    };
    for (auto _ : state) report(state, playMixedMatches(bot, int(state.range())));
    state.counters["slowest_search_ms"] = 1000.0 * double(slowest) / CLOCKS_PER_SEC;
}
BENCHMARK(mixedMatches)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

/// How often the computer pots after the break: of all its strokes, and of those for which its search found a pot.
void potRateOnRung(benchmark::State& state) {
    constexpr int kStrokes = 2000;
    playtest::Driver driver;
    playtest::settle(driver);
    Bot bot(driver);
    int strokes = 0, pots = 0, chances = 0, chancesTaken = 0;
    bool potFound = false;
    engine::Log::get().onLine.add(
        [&](engine::LogLevel, std::string_view line) { potFound |= line.starts_with("找到角度了"); });
    bot.frame = [&] {
        const match::Table& at = table();
        const bool rolling = at.play.aiPlaying && !at.play.ballIsStanding && at.rack.legalBreakDone;
        driver.frame();
        if (!rolling || !at.play.ballIsStanding) return;
        const bool potted = at.rack.shot.ballPottedInThisTurn || !at.rack.onTable[match::kEight];
        ++strokes;
        pots += potted;
        chances += potFound;
        chancesTaken += std::exchange(potFound, false) && potted;
    };

    for (auto _ : state) {
        while (strokes < kStrokes) {
            UserData::GetInstance().AILevel = int(state.range());
            LevelStaticData::ResetAIInfo();
            playtest::startMatch(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
            // After the break the human tries no pots, so that the computer plays nearly every pot.
            while (bot.awaitTurn()) table().rack.legalBreakDone ? bot.playSafe() : bot.playStroke();
        }
    }
    state.counters["pot_percent"] = 100.0 * pots / strokes;
    state.counters["of_found_percent"] = 100.0 * chancesTaken / chances;
}
BENCHMARK(potRateOnRung)->DenseRange(1, 10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
