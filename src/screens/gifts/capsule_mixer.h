// What tosses the capsules about in the capsule machine.
//
//     <testGogo scale="500" waitSeconds="3" resetSeconds="1" ballTag="ball"/>   beside a trigger that fills the drum
//     <testBall/>                                     beside each capsule's body; it turns and shades the node's child
//                                                     "shell", which carries the sphere
#pragma once

#include <string>

#include "engine/io/element.h"
#include "engine/physics/contact.h"
#include "engine/render/sphere.h"
#include "engine/scene/component.h"

namespace KV::Scripts::module::Game {

/// The mixer. While it runs, it kicks every capsule inside its trigger.
class TestGogo : public engine::Behaviour, public engine::ContactListener {
public:
    explicit TestGogo(const engine::Element& data);

    /// Asks for a run. One that is under way finishes first.
    bool Play = false;
    bool isPlaying = false;

    void update() override;
    void onTriggerStay(engine::Collider& other) override;

private:
    /// The force of a kick.
    int Scale;
    /// How long a run lasts.
    double WaitSeconds;
    /// Between two kicks of one capsule.
    double ResetSeconds;
    std::string ballTag;
};

/// A capsule.
class TestBall : public engine::Behaviour {
public:
    /// A kick upwards in a random direction, unless the last was less than `resetTime` ago.
    void Run(int scale, double resetTime);

    void start() override;
    void fixedUpdate() override;

private:
    /// The machine is seen without perspective, so depth shows only as shade: a capsule darkens towards the back.
    void shade();

    engine::Handle<engine::RigidBody> _rigidbody;
    engine::Handle<engine::Node> shell;
    engine::Handle<engine::Sphere> skin;
    bool _runing = false;
};

}  // namespace KV::Scripts::module::Game
