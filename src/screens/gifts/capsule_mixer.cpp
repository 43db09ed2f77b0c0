#include "screens/gifts/capsule_mixer.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/timers.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// The share of its speed that a capsule loses in a second. Bodies have no friction, so the pile would rock for ever.
constexpr double kDrag = 1.2;
/// Degrees that a capsule turns for each unit that it travels.
constexpr double kTurnPerUnit = 70;
/// Across the drum, from the front row's middle to the back row's; behind that a capsule is lit this much.
constexpr double kFrontRow = -0.76, kBackRow = 0.76;
constexpr float kBackLight = 0.62f;

}  // namespace

TestGogo::TestGogo(const Element& data)
    : Scale(data.get("scale", 500)),
      WaitSeconds(data.get("waitSeconds", 3.0)),
      ResetSeconds(data.get("resetSeconds", 1.0)),
      ballTag(data.text("ballTag", "ball")) {}

void TestGogo::update() {
    if (isPlaying || !(Play || Input::get().pressed(Key::P))) return;
    Play = false;
    isPlaying = true;
    GameTimers::get().once(WaitSeconds, {this, [this] { isPlaying = false; }});
}

void TestGogo::onTriggerStay(Collider& other) {
    if (isPlaying && other.node().tag == ballTag) other.node().require<TestBall>().Run(Scale, ResetSeconds);
}

void TestBall::start() {
    _rigidbody = &node().require<RigidBody>();
    shell = &node().at("shell");
    skin = &shell->require<Sphere>();
    shade();
}

void TestBall::shade() {
    const double back = std::clamp((node().localPosition().z - kFrontRow) / (kBackRow - kFrontRow), 0.0, 1.0);
    const float light = 1 - (1 - kBackLight) * float(back);
    skin->color = {light, light, light, 1};
}

void TestBall::fixedUpdate() {
    const Vec3 velocity = _rigidbody->velocity();
    _rigidbody->addForce(-velocity * kDrag);
    // Nor do bodies turn, so the shell rolls by itself, and tumbles as it rises or falls.
    shell->rotate(Vec3(velocity.z + velocity.y, 0, -velocity.x) * kTurnPerUnit * Clock::kFixedStep);
    shade();
}

void TestBall::Run(int scale, double resetTime) {
    if (std::exchange(_runing, true)) return;
    Random& random = Random::get();
    const Vec3 direction{random.uniform(-0.5, 0.5), random.uniform(0.5, 1), random.uniform(-0.5, 0.5)};
    _rigidbody->addForce(direction * double(scale));
    GameTimers::get().once(resetTime, {this, [this] { _runing = false; }});
}

}  // namespace KV::Scripts::module::Game
