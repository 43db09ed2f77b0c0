// One run of the game: its services, and the order of a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

struct EngineOptions {
    /// Both are taken as absolute paths, from the folder that the process runs in.
    std::filesystem::path dataFolder;
    std::filesystem::path assetsFolder;
    std::string applicationVersion;
    PixelSize screenSize{1280, 720};
    std::uint64_t seed = 0;
    /// Where the device's clock starts; without it, it is the machine's.
    std::optional<std::int64_t> unixTime;
    /// Off for a game that only reads content, such as a check of it: it keeps no store and no log in its data
    /// folder, which then only stands in the place of the writable folder.
    bool keepsData = true;
};

/// While an Engine stands, `Clock::get()`, `Scene::get()` and the other services are its own; one made while another
/// stands has services of its own, and the other's come back when it goes. It needs no display; a host (the window,
/// the test driver) feeds it input, calls `frame` and draws when it wants to.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Everything but drawing. Only a FatalError gets out.
    void frame(double realSeconds);

    void setFocused(bool focused);
    void setPaused(bool paused);
    /// Tells the game that it is ending and saves what it then writes.
    void quit();

private:
    void followCover();

    ServiceScope services_;
    /// As the host last said.
    bool focused_ = true;
    bool paused_ = false;
};

/// Adds the message of an error that stopped the game to the log in its data folder, once the game is gone, so that
/// the log tells what the terminal told. It makes the folder if it is not there, and writes nothing where it cannot.
void logStop(const std::filesystem::path& dataFolder, std::string_view message);

}  // namespace engine
