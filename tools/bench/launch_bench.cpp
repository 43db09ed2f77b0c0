// The memory of a game that goes from its launch to the 8-ball table, in a process of its own: in this one the graphics
// driver and every earlier benchmark have left their memory behind.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/update/hot_update.h"
#include "match/table.h"
#include "measuring.h"
#include "playtest/table_play.h"
#include "support/players.h"
#include "support/test_engine.h"

extern char** environ;

namespace {
using playtest::Driver;

/// Set in the process that plays, to the file that it writes its figures to.
constexpr const char* kFiguresVariable = "CUEBRIGHT_BENCH_FIGURES";
constexpr double kPeakBudgetMegabytes = 185;

/// As the window does: every frame is drawn.
void showFrame(Driver& driver) {
    driver.frame();
    driver.draw();
}

bool ballInHandAtRest() {
    const match::Table* table = playtest::findTable();
    return table && playtest::humanMayPlay() && table->play.ballIsStanding && table->play.bBallInHand;
}

/// Runs frames until the condition holds.
template <class Condition>
void showFramesUntil(Driver& driver, const char* what, Condition done) {
    constexpr int kMostFrames = 60 * Driver::kFramesPerSecond;
    for (int frame = 0; !done(); ++frame) {
        if (frame == kMostFrames) throw std::runtime_error(what);
        showFrame(driver);
    }
}

/// From the launch, a second on the home screen, then 8-ball against the computer until the cue ball may be placed.
void playToTheTable(const std::string& figuresFile) {
    Driver driver(atHome());
    showFramesUntil(driver, "the home screen never showed",
                    [] { return engine::Scene::get().name() == KV::Scripts::module::Game::HotUpdate::kGameScene; });
    for (int frame = 0; frame < Driver::kFramesPerSecond; ++frame) showFrame(driver);
    driver.tap("LoginUI/eightBallBtn");
    showFramesUntil(driver, "the table never stood", ballInHandAtRest);
    showFrame(driver);
    std::ofstream(figuresFile) << statusMegabytes("VmHWM:") << ' ' << statusMegabytes("VmRSS:");
}

/// Runs this benchmark alone in a new process of this program, and returns its peak and resident megabytes.
std::pair<double, double> figuresOfANewProcess() {
    const engine::TemporaryFolder folder;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = "--benchmark_filter=^tableAfterLaunch/";
    const std::string figures = (folder.path() / "figures").string();
    const std::string variable = fmt::format("{}={}", kFiguresVariable, figures);

    std::vector<char*> environment;
    for (char** each = environ; *each; ++each) environment.push_back(*each);
    environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()), nullptr};

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &quiet, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the game's process failed");

    std::pair<double, double> read{0, 0};
    if (!(std::ifstream(figures) >> read.first >> read.second))
        throw std::runtime_error("the game's process reported nothing");
    return read;
}

/// Peak and resident megabytes of a new process at the table. The peak should stay within 185 MB.
void tableAfterLaunch(benchmark::State& state) {
    if (const char* figuresFile = std::getenv(kFiguresVariable)) {
        for (auto _ : state) playToTheTable(figuresFile);
        return;
    }
    for (auto _ : state) {
        std::pair<double, double> figures;
        try {
            figures = figuresOfANewProcess();
        } catch (const std::exception& failure) {
            return state.SkipWithError(failure.what());
        }
        const auto [peak, resident] = figures;
        state.counters["peak_MB"] = peak;
        state.counters["resident_MB"] = resident;
        state.counters["peak_budget_MB"] = kPeakBudgetMegabytes;
        if (peak > kPeakBudgetMegabytes)
            state.SkipWithError(fmt::format("a peak of {:.1f} MB is over its budget", peak).c_str());
    }
}
// Once, since every run is a new process.
BENCHMARK(tableAfterLaunch)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
