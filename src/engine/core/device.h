// The phone that the game believes it runs on.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

enum class Platform { Android, WindowsEditor, IPhone, MacEditor, WindowsPlayer, Other };

/// Plain facts and requests. Whatever hosts the engine (the window, the test driver) sets the facts and acts on the
/// requests.
struct Device : Service<Device> {
    Platform platform = Platform::Android;
    std::string applicationVersion;
    /// Writable, and kept between runs.
    std::filesystem::path dataFolder;
    /// Read-only: what was packaged with the game.
    std::filesystem::path assetsFolder;
    PixelSize screenSize{1280, 720};
    bool networkReachable = true;

    static constexpr int kUsualFrameRate = 60;
    int targetFrameRate = kUsualFrameRate;
    bool keepScreenAwake = false;
    bool quitRequested = false;
    /// A desktop cannot shake, so it only counts.
    int vibrations = 0;

    void vibrate() { ++vibrations; }
};

}  // namespace engine
