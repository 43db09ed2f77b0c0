// The behaviour of every object ball.
#pragma once

#include <optional>

#include "engine/physics/contact.h"
#include "match/balls/ball_set.h"

/// Slows the ball, rolls its mesh, weighs it down for the pockets, and reports its cushions and its clicks.
class rotateBall : public engine::Behaviour, public engine::ContactListener {
    void start() override;
    void fixedUpdate() override;
    void onContact(const engine::Contact& contact) override;

    /// Stays empty in the level editor's scene.
    std::optional<match::Ball> ball_;
    engine::Handle<engine::Node> innerMeshTransform;
};
