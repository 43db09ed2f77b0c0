#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "app/wiring.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "engine/ui/package.h"
#include "engine/ui/stage.h"
#include "framework/resources/res_manager.h"
#include "framework/resources/ui_package_loader.h"
#include "support/test_engine.h"

namespace {

using namespace engine;

constexpr double kBallSpeed = 15;

/// The shipped table under the heads-up display, with a cue and every ball rolling.
void setUpBreak(TestEngine& game) {
    app::registerComponents();
    Scene::get().load("1");
    game.frame();
    KV::ResManager::GetEffect("stick1", 1).setParent(sceneObject("cueParent/cueObj/group/setPos"), Node::Keep::Local);
    for (const auto& ball : sceneObject("ballsParent/pool").children())
        ball->require<RigidBody>().setVelocity(directionOfYaw(Random::get().uniform(0, 360)) * kBallSpeed);

    for (const char* package : {"Icon", "CommonUI", "GameUI"}) UIPackageLoader::AddPackage(package);
    ui::Stage::get().root().add(ui::Packages::get().create("GameUI", "GameUI")).fillParent();
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void drawnFrame(benchmark::State& state) {
    TestEngine game;
    Device::get().screenSize = {state.range(0), state.range(1)};
    Window window({.offscreen = true});
    setUpBreak(game);

    DrawList list;
    std::vector<double> milliseconds;
    const auto timeFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        game.frame();
        list.items.clear();
        ui::Stage::get().draw(list);
        window.renderer().draw(list);
        window.renderer().finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    state.counters["first_ms"] = timeFrame();
    for (auto _ : state) milliseconds.push_back(timeFrame());

    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["resident_MB"] = residentMegabytes();
    state.counters["ui_items"] = double(list.items.size());
}
BENCHMARK(drawnFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Iterations(300)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
