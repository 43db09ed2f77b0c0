/*
 * Times the physics without any drawing: a step with sixteen balls moving, a single sphere cast,
 * and the building and removal of a table. Each benchmark makes its own TestEngine first and
 * prepares its scene ahead of the loop, so the preparation is not timed. The library picks the
 * number of iterations, so every loop has to be able to go on for any length: strokes are
 * repeated, directions wrap round and built tables are cleared away.
 */
#include <benchmark/benchmark.h>

#include "app/wiring.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "match/table/outline.h"
#include "support/test_engine.h"

namespace {

using namespace engine;
using match::kBallHeight;
using match::kBallRadius;

/// Sixteen balls on the standard table. Nothing draws them into its pockets, so they stay in play.
std::vector<RigidBody*> layTable() {
    app::registerComponents();
    instantiateBuiltIn("Prefab/table1");
    std::vector<RigidBody*> balls;
    for (int i = 0; i < 16; ++i) {
        Node& node = Scene::get().root().addChild("ball");
        // A grid of four by four, where i / 4 is a whole-number division: ball 6 has column 2 and
        // row 1, so it lies at x 2.5 and z -5.
        node.setPosition({i % 4 * 5 - 7.5, kBallHeight, i / 4 * 10 - 15});
        node.add<SphereCollider>(kBallRadius, ColliderRole::Solid, 0.95);
        balls.push_back(&node.add<RigidBody>());
        balls.back()->setFrozenY(true);
    }
    return balls;
}

void physicsStep(benchmark::State& state) {
    constexpr int kStepsPerStroke = 100;
    TestEngine game;
    const std::vector<RigidBody*> balls = layTable();
    int steps = 0;
    double yaw = 0;
    for (auto _ : state) {
        // Strikes at steps 0, 100, 200 and so on. Without new strokes the balls would come to rest
        // and the later steps would time a still table.
        if (steps++ % kStepsPerStroke == 0) {
            // The yaw runs on from ball to ball and from stroke to stroke. Sixteen turns of 137.5
            // degrees make 2200, so each ball's next direction is 40 degrees further round.
            for (RigidBody* ball : balls) ball->setVelocity(directionOfYaw(yaw += 137.5) * 20.0);
        }
        Physics::get().step();
    }
}
BENCHMARK(physicsStep)->Unit(benchmark::kMicrosecond);

/// A cast among the sixteen balls; with the argument 1, among the cushions too, as the guide casts.
void sphereCast(benchmark::State& state) {
    TestEngine game;
    layTable();
    // Worked out beforehand, so that the loop times the cast and not the trigonometry.
    std::vector<Vec3> directions;
    for (int yaw = 0; yaw < 360; ++yaw) directions.push_back(directionOfYaw(yaw));
    const LayerMask layers = state.range() ? kDefaultLayer | layerNamed("tableColLayer") : kDefaultLayer;
    size_t next = 0;
    for (auto _ : state) {
        const Vec3& direction = directions[next++ % directions.size()];
        benchmark::DoNotOptimize(Physics::get().sphereCast({0, kBallHeight, -10}, kBallRadius, direction, 100, layers));
    }
}
BENCHMARK(sphereCast)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void buildTable(benchmark::State& state) {
    TestEngine game;
    app::registerComponents();
    for (auto _ : state) {
        instantiateBuiltIn("Prefab/table1").destroy();
        // Inside the loop, so that removed tables do not pile up; the result covers removal as
        // well as building.
        Graveyard::get().clear();
    }
}
BENCHMARK(buildTable)->Unit(benchmark::kMillisecond);

}  // namespace
