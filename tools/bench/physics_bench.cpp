#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace {

using namespace engine;

Node& place(const Vec3& position, const char* layer = "Default") {
    Node& node = Scene::get().root().addChild("");
    node.layer = layerNamed(layer);
    node.setPosition(position);
    return node;
}

/// Sixteen balls on a closed table with as many cushions, jaws and triggers as the game's.
std::vector<RigidBody*> layTable() {
    for (double y : {-1.75, 1.8}) place(kUp * y, "unseen").add<BoxCollider>(Vec3(30, 2, 56));
    for (double side : {-1.0, 1.0}) {
        place({0, 0, side * 25.75}).add<BoxCollider>(Vec3(26, 2, 2), ColliderRole::Solid, 0.8);
        for (double z : {-13.0, 13.0})
            place({side * 12.75, 0, z}).add<BoxCollider>(Vec3(2, 2, 26), ColliderRole::Solid, 0.8);
        for (double z : {-25.3, 0.0, 25.3}) {
            for (double y : {0.0, -2.0, -3.0})
                place({side * 12.3, y, z}, "unseen").add<SphereCollider>(1.08, ColliderRole::Trigger);
            for (double jaw : {-2.0, 2.0}) place({side * 12.25, 0, z + jaw}).add<CapsuleCollider>(0.5, 3.0);
        }
    }
    std::vector<RigidBody*> balls;
    for (int i = 0; i < 16; ++i) {
        Node& node = place({i % 4 * 5 - 7.5, 0, i / 4 * 10 - 15});
        node.add<SphereCollider>(0.75, ColliderRole::Solid, 0.95);
        balls.push_back(&node.add<RigidBody>());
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
        if (steps++ % kStepsPerStroke == 0) {
            for (RigidBody* ball : balls) ball->setVelocity(directionOfYaw(yaw += 137.5) * 20.0);
        }
        Physics::get().step();
    }
}
BENCHMARK(physicsStep)->Unit(benchmark::kMicrosecond);

void sphereCast(benchmark::State& state) {
    TestEngine game;
    layTable();
    std::vector<Vec3> directions;
    for (int yaw = 0; yaw < 360; ++yaw) directions.push_back(directionOfYaw(yaw));
    size_t next = 0;
    for (auto _ : state) {
        const Vec3& direction = directions[next++ % directions.size()];
        benchmark::DoNotOptimize(Physics::get().sphereCast({0, 0, -10}, 0.735, direction, 100, kDefaultLayer));
    }
}
BENCHMARK(sphereCast)->Unit(benchmark::kMicrosecond);

}  // namespace
