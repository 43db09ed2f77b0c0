#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/numbers.h"
#include "support/test_engine.h"

namespace {

using namespace KV::Scripts::module::Game;

/// The player's record read at a start, and a win, on chapters of ten levels, as many as the argument, all but the
/// last level won: the release has 3 chapters, and a set may have 100.
void readingTheSave(benchmark::State& state) {
    constexpr int kLevels = 10;
    const int chapters = int(state.range());
    TestEngine game;
    std::string table = "章节,名称,关卡数\nID,chapterName,chapterNumber\n";
    std::vector<std::string> stars;
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        table += fmt::format("{},第{}章,{}\n", chapter, chapter, kLevels);
        stars.push_back(KV::formatNumbers(std::vector(kLevels, 3)));
    }
    stars.back().back() = '0';
    engine::Bundle::Files tables = shippedFiles("csv.bundle");
    tables["chapter.csv"] = table;
    game.writeBundle("Android/csv.bundle", tables);
    engine::Prefs::get().setString("LevelData", engine::join(stars, ";"));
    game.frame();
    game.restart();
    CSVLoader::LoadCSV();

    UserData& user = UserData::GetInstance();
    for (auto _ : state) {
        user.Init();
        const LevelPlace next = user.nextLevel();
        user.SetLevelData(next.chapter, next.inChapter, 3);
        user.AddLevel();
        benchmark::DoNotOptimize(user.level);
        state.PauseTiming();
        engine::Prefs::get().setString("LevelData", engine::join(stars, ";"));
        state.ResumeTiming();
    }
}
BENCHMARK(readingTheSave)->Arg(3)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
