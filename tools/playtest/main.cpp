// Plays the game by commands on standard input; see docs/playtest.md.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "playtest/commands.h"
#include "playtest/state.h"

namespace {
using namespace playtest;

enum ExitStatus { kAllDone = 0, kSomethingRefused = 1, kStopped = 2 };

engine::PixelSize parseSize(const std::string& text) {
    constexpr int kLongestSide = 8192;
    const auto sides = engine::split(text, 'x');
    const auto side = [&](size_t index) {
        const int pixels = sides.size() == 2 ? engine::parseInt(sides[index]).value_or(0) : 0;
        if (pixels > 0 && pixels <= kLongestSide) return pixels;
        throw engine::FatalError(fmt::format("--size: \"{}\" is not WxH with sides from 1 to {}", text, kLongestSide));
    };
    return {side(0), side(1)};
}

ExitStatus obeyInput(Driver& driver) {
    ExitStatus status = kAllDone;
    for (std::string line; std::getline(std::cin, line);) {
        const Answer answer = runCommand(driver, line);
        std::cout << answer.json << std::endl;
        if (answer.outcome == Answer::Outcome::GameStopped) throw engine::FatalError(answer.error);
        if (answer.outcome == Answer::Outcome::Refused) status = kSomethingRefused;
        // As the window does: what closing disposed is not to be worked with.
        if (Driver::closed()) break;
    }
    driver.quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    CLI::App cli("Plays Cuebright 3D without a display: one command a line in, one line of JSON out.");
    const auto addText = [&](const char* name, const char* kind, const char* help, const auto& take) {
        cli.add_option_function<std::string>(name, take, help)->type_name(kind);
    };
    addText("--data", "DIR", "The data folder; by default a new temporary one",
            [&](auto& folder) { options.dataFolder = folder; });
    addText("--config", "FILE", "Settings, as JSON", [&](auto& file) { options.settings = app::Settings::read(file); });
    addText("--prefs", "FILE", "A JSON object to store before the game starts",
            [&](auto& file) { options.prefs = readPrefs(file); });
    addText("--size", "WxH", "The screen in pixels; by default 1280x720",
            [&](auto& size) { options.size = parseSize(size); });
    cli.add_option("--seed", options.seed, "Decides all chance")->type_name("N");
    cli.add_option("--now", options.now, "Where the device's clock starts")->type_name("UNIX_SECONDS");

    try {
        cli.parse(argc, argv);
        Driver driver(options);
        return obeyInput(driver);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", cli.help());
        return kAllDone;
    } catch (const std::exception& failure) {
        const std::string message = fmt::format("playtest: {}", failure.what());
        fmt::print(stderr, "{}\n", message);
        // A temporary data folder has gone with the game, and its log with it.
        if (options.dataFolder) engine::logStop(*options.dataFolder, message);
        return kStopped;
    }
}
