#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "framework/update/hot_update.h"
#include "support/test_engine.h"

namespace {

using namespace engine;
using Time = std::chrono::steady_clock;

double secondsSince(Time::time_point start) { return std::chrono::duration<double>(Time::now() - start).count(); }

/// A first launch with no settings, in real time and drawing every frame. It should show its first frame within
/// 0.7 s and the game scene within 2 s. The time that the system takes to load the program is not in it.
void firstLaunch(benchmark::State& state) {
    for (auto _ : state) {
        const TemporaryFolder data;
        const auto launched = Time::now();
        Window window({.offscreen = true});
        app::Game game({.dataFolder = data.path(), .assetsFolder = shippedContent()}, {});

        auto lastFrame = Time::now();
        const auto showFrame = [&] {
            std::this_thread::sleep_until(lastFrame + std::chrono::duration<double>(TestEngine::kFrame));
            game.frame(secondsSince(std::exchange(lastFrame, Time::now())));
            game.draw(window.renderer());
            window.renderer().finish();
        };
        showFrame();
        state.counters["first_frame_s"] = secondsSince(launched);
        while (Scene::get().name() != KV::Scripts::module::Game::HotUpdate::kGameScene) showFrame();
        state.counters["game_scene_s"] = secondsSince(launched);
    }
}
// Once, because a second launch would find the graphics driver loaded.
BENCHMARK(firstLaunch)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
