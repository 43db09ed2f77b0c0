// A bare engine for tests and benchmarks: the shipped content, a data folder of its own, and no scene.
#pragma once

#include <optional>

#include "engine/core/input.h"
#include "engine/engine.h"
#include "engine/io/bundle.h"
#include "engine/io/files.h"

/// Where the build put the packed content.
std::filesystem::path shippedContent();
/// The files of a bundle that the game ships, such as "csv.bundle".
engine::Bundle::Files shippedFiles(const std::string& bundle);
/// Copies the picture `from` of a package's bundle, in each of its forms, as `to`.
void copyPicture(engine::Bundle::Files& pictures, const std::string& from, const std::string& to);
/// A real MP4 that the build makes: two seconds of FFmpeg's test pattern, 320x180 at 25 frames a second.
std::filesystem::path testVideo();

/// Use it as a second base of a test fixture, or as a local.
class TestEngine {
public:
    static constexpr double kFrame = 1.0 / 60;

    TestEngine() { restart(); }

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataFolder() const { return data_.path(); }

    /// Ends the run as a kill would, and starts another on the same data folder.
    void restart();

    void frame() { engine_->frame(kFrame); }
    void run(double seconds);
    /// One frame of the touch, in pixels.
    void touch(engine::TouchPhase phase, engine::Vec2 position);

    /// A real bundle file in the data folder, such as "Android/csv.bundle" to stand in for a shipped one.
    std::filesystem::path writeBundle(const std::string& name, const engine::Bundle::Files& files) const;

private:
    engine::TemporaryFolder data_;
    std::optional<engine::Engine> engine_;
};
