// Aids for those who work on the game scene.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace match {

/// Each frame, logs what `targetBall` would run into if `whiteBall` were played at it.
class Test2 : public engine::Behaviour {
public:
    engine::Handle<engine::Node> whiteBall;
    engine::Handle<engine::Node> targetBall;

private:
    void update() override;
};

}  // namespace match
