// The game in a window.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <random>
#include <thread>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/io/links.h"
#include "engine/render/window.h"

namespace {
using namespace engine;

constexpr const char* kTitle = "Cuebright 3D";

/// Holds a loop to a rate, and measures its rounds.
class Pacer {
public:
    /// Waits until the next round is due; returns the seconds since the last.
    double nextRound(int perSecond) {
        const auto period =
            std::chrono::duration_cast<Time::duration>(std::chrono::seconds(1)) / std::max(perSecond, 1);
        // Counting from when a round was due keeps the rate exact; a late one is not made up for.
        due_ = std::max(due_ + period, Time::now());
        std::this_thread::sleep_until(due_);
        const auto before = std::exchange(last_, Time::now());
        return std::chrono::duration<double>(last_ - before).count();
    }

private:
    using Time = std::chrono::steady_clock;

    Time::time_point last_ = Time::now();
    Time::time_point due_ = last_;
};

void play(const std::filesystem::path& dataFolder, app::Settings settings) {
    // The window outlives the game's textures, but opens only once the saved game has proved usable.
    std::optional<Window> window;
    app::Game game({.dataFolder = dataFolder, .assetsFolder = app::packagedContent(), .seed = std::random_device()()},
                   std::move(settings));
    window.emplace(WindowOptions{.title = kTitle});
    Audio::get().openDevice();
    Links::get().launcher = launchOnDesktop;

    const Device& device = Device::get();
    for (Pacer pacer; !device.quitRequested;) {
        const double seconds = pacer.nextRound(device.targetFrameRate);
        window->pump(game.engine());
        if (window->minimised()) continue;
        game.frame(seconds);
        game.draw(window->renderer());
        window->present();
    }
    game.engine().quit();
}

/// The folder that the game plays in, or would have: nothing if not even that can be known.
std::optional<std::filesystem::path> dataFolderOf(const std::optional<std::filesystem::path>& named) {
    if (named) return named;
    try {
        return app::defaultDataFolder();
    } catch (const FatalError&) {
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> config;
    std::optional<std::filesystem::path> data;
    CLI::App options(kTitle);
    options.add_option("--config", config, "Settings, as JSON")->type_name("FILE");
    options.add_option("--data", data, "Where the saved game and the log are kept")->type_name("DIR");

    try {
        options.parse(argc, argv);
        play(data ? *data : app::defaultDataFolder(), config ? app::Settings::read(*config) : app::Settings{});
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", options.help());
    } catch (const std::exception& failure) {
        const std::string message = fmt::format("cuebright: {}", failure.what());
        fmt::print(stderr, "{}\n", message);
        if (const auto folder = dataFolderOf(data)) logStop(*folder, message);
        return EXIT_FAILURE;
    }
}
