// The whole campaign: that every level can be mastered, and how it treats a player with an unsteady hand.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "support/campaign_bot.h"

namespace {
using namespace KV::Scripts::module::Game;

constexpr int kAllStars = 3;

// One driver and one bot go through the levels in order, so gold and progress carry over from
// level to level. The first level left below three stars ends the benchmark with an error.
void campaign(benchmark::State& state) {
    constexpr int kMostTries = 20;
    playtest::Driver driver(CampaignBot::newcomer());
    driver.waitForGameScene();
    CampaignBot bot(driver);
    for (auto _ : state) {
        for (int level = 1; level <= std::ssize(LevelStaticData::get().levels->LevelArr); ++level) {
            const auto [stars, tries] = bot.master(level, kMostTries);
            fmt::print("level {:2}: {} stars, tries {}\n", level, stars, tries);
            if (stars < kAllStars) return state.SkipWithError("a level was not mastered");
            state.counters["stars"].value += stars;
            state.counters["tries"].value += tries;
        }
    }
    state.counters["gold"] = UserData::GetInstance().gold;
    // Exceptions that the game logged are only reported here; they do not fail the run.
    state.counters["faults"] = engine::Log::get().exceptionCount();
}
// The star and try counters add up over the loop, so more than one iteration would count the
// campaign again.
BENCHMARK(campaign)->Iterations(1)->Unit(benchmark::kSecond);

/// The budgets are set by these figures.
void casualPlayerInChapter(benchmark::State& state) {
    constexpr Handicap kCasual{.aimError = 0.4, .powerError = 0.25, .secondsToAim = 8};
    constexpr int kTries = 20, kChapterLength = 20;
    playtest::Driver driver(CampaignBot::newcomer());
    driver.waitForGameScene();
    CampaignBot bot(driver, kCasual);
    for (auto _ : state) {
        // Chapter 2 ends at level 40 and so covers levels 21 to 40.
        const int last = int(state.range()) * kChapterLength;
        for (int level = last - kChapterLength + 1; level <= last; ++level) {
            int wins = 0, mastered = 0, points = 0;
            for (int attempt = 0; attempt < kTries; ++attempt) {
                bot.skipTo(level);
                const int stars = bot.playOut();
                // Any star counts as a win, so a game with three stars adds to both counts.
                wins += stars > 0;
                mastered += stars == kAllStars;
                points += LevelStaticData::get().GoldPoint;
            }
            // Multiplied before the integer division, which would otherwise give 0 for anything
            // short of all: 13 wins in 20 tries print as 65%.
            fmt::print("level {:2}: won {:3}%, three stars {:3}%, points {}\n", level, 100 * wins / kTries,
                       100 * mastered / kTries, points / kTries);
        }
    }
}
// The range is the chapter number, and each chapter runs as a benchmark with a new driver and bot.
BENCHMARK(casualPlayerInChapter)->DenseRange(1, 3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
