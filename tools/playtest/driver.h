// The whole game in a player's hands, with no display and on a virtual clock.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/game.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/render/window.h"
#include "playtest/refusal.h"

namespace playtest {

using PrefValues = std::map<std::string, engine::Prefs::Value>;

struct DriverOptions {
    /// Without one, a temporary folder that goes with the driver.
    std::optional<std::filesystem::path> dataFolder;
    app::Settings settings;
    /// Written to the store before the game starts.
    PrefValues prefs;
    std::uint64_t seed = 1;
    engine::PixelSize size{1280, 720};
    /// Where the device's clock starts; without it, at the machine's time.
    std::optional<std::int64_t> now;
};

/// What it cannot do it answers with a Refusal; a FatalError means that the game has stopped. Destroying it without
/// `quit` ends the game as a kill would.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Runs the game's first frame.
    explicit Driver(const DriverOptions& options = {});

    /// One frame, and then no time passes until every request on the network has its answer and every program that
    /// the game runs beside it has ended. None once the game is closed.
    void frame();
    void wait(double seconds);
    /// Runs the start-up scene to its end, and the game scene's first frame.
    void waitForGameScene();

    /// A real press and release on a widget; widgets.h explains paths.
    void tap(std::string_view path);
    /// One frame of the touch, in pixels.
    void touch(engine::TouchPhase phase, engine::Vec2 position);
    void type(const std::string& text);
    void passDays(int days);

    /// Draws a frame off the screen, to its last pixel. The first one opens GL.
    void draw();
    void screenshot(const std::filesystem::path& file);

    engine::Engine& engine() { return game_.engine(); }
    /// Whether the game has asked to close, as the window's loop sees it. Closing disposes what the screens are made
    /// of, so the window runs no frame after it, and nor does the driver.
    static bool closed() { return engine::Device::get().quitRequested; }
    void quit() { game_.engine().quit(); }

private:
    std::optional<engine::TemporaryFolder> temporaryData_;
    /// Outlives the game's textures.
    std::optional<engine::Window> window_;
    app::Game game_;
};

}  // namespace playtest
