/*
 * Times a stage of 300 widgets in two ways: a whole engine frame, and just the walk that turns the
 * stage into a draw list. Both fill the shared stage before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/stage.h"
#include "support/test_engine.h"

namespace {

using namespace engine;

/// 150 buttons, each with a face.
void addThreeHundredWidgets() {
    for (int i = 0; i < 150; ++i) {
        auto& button = ui::Stage::get().root().addNew<ui::Button>("button");
        // Fifteen to a row, 100 units apart: button 17 lands in column 2 of row 1, at (200, 100).
        button.position = Vec2(i % 15, i / 15) * 100.0f;
        button.setSize({90, 90});
        auto& face = button.addNew<ui::Shape>("face");
        face.color = kWhite;
        face.fillParent();
    }
}

void frameWithIdleWidgets(benchmark::State& state) {
    TestEngine game;
    addThreeHundredWidgets();
    for (auto _ : state) game.frame();
}
BENCHMARK(frameWithIdleWidgets)->Unit(benchmark::kMicrosecond);

void widgetsToDrawList(benchmark::State& state) {
    const TestEngine game;
    addThreeHundredWidgets();
    DrawList list;
    for (auto _ : state) {
        list.items.clear();
        ui::Stage::get().draw(list);
    }
}
BENCHMARK(widgetsToDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
