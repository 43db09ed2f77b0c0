#include "playtest/driver.h"

#include <ctime>

#include "engine/core/clock.h"
#include "engine/io/http.h"
#include "engine/io/program.h"
#include "engine/scene/scene.h"
#include "framework/update/hot_update.h"
#include "playtest/widgets.h"

namespace playtest {
using namespace engine;
namespace {

constexpr std::int64_t kSecondsPerDay = std::int64_t{24} * 60 * 60;

}  // namespace

Driver::Driver(const DriverOptions& options)
    : game_({.dataFolder = options.dataFolder ? *options.dataFolder : temporaryData_.emplace().path(),
             .assetsFolder = app::packagedContent(),
             .screenSize = options.size,
             .seed = options.seed,
             .unixTime = options.now.value_or(std::time(nullptr))},
            options.settings) {
    for (const auto& [key, value] : options.prefs) Prefs::get().set(key, value);
    frame();
}

void Driver::frame() {
    if (closed()) return;
    game_.frame(1.0 / kFramesPerSecond);
    if (!Http::get().waitUntilIdle()) throw Refusal("a request has outlived its time limit");
    Programs::get().waitUntilIdle();
}

void Driver::wait(double seconds) {
    if (seconds < 0) throw Refusal("time does not run backwards");
    for (double left = seconds * kFramesPerSecond; left > Clock::kTolerance * kFramesPerSecond; --left) frame();
}

void Driver::waitForGameScene() {
    constexpr int kMostFrames = 60 * kFramesPerSecond;
    for (int frames = 0; Scene::get().name() != KV::Scripts::module::Game::HotUpdate::kGameScene; ++frames) {
        if (frames == kMostFrames) throw Refusal("the game scene does not load");
        frame();
    }
}

void Driver::tap(std::string_view path) {
    if (Input::get().touch().held()) throw Refusal("the touch is already down");
    const Vec2 point = pointToTap(path);
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Driver::touch(TouchPhase phase, Vec2 position) {
    Input& input = Input::get();
    const bool held = input.touch().held();
    if (held == (phase == TouchPhase::Began))
        throw Refusal(held ? "the touch is already down" : "the touch is not down");
    input.report(phase, position);
    frame();
    // A release away from the last position is seen as a move first.
    if (phase == TouchPhase::Ended && input.touch().held()) frame();
}

void Driver::type(const std::string& text) {
    if (!Input::get().wantsText) throw Refusal("no text field has the focus");
    Input::get().report(text);
    frame();
}

void Driver::passDays(int days) { Clock::get().setUnixTime(Clock::get().unixTime() + days * kSecondsPerDay); }

void Driver::draw() {
    if (!window_) window_.emplace(WindowOptions{.offscreen = true});
    game_.draw(window_->renderer());
    window_->renderer().finish();
}

void Driver::screenshot(const std::filesystem::path& file) {
    draw();
    try {
        writeFile(file, encodePng(window_->renderer().capture()));
    } catch (const std::filesystem::filesystem_error& failure) {
        throw Refusal(file.string() + ": cannot write the file (" + failure.code().message() + ")");
    }
}

}  // namespace playtest
