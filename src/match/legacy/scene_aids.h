// Aids for those who work on the game scene.
#pragma once

#include "engine/io/element.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace match {

/// Each frame, logs what `targetBall` would run into if `whiteBall` were played at it. In a scene, it names the balls
/// by their paths: <test2 whiteBall="cueBall" targetBall="ballsParent/pool/1"/>.
class Test2 : public engine::Behaviour {
public:
    Test2() = default;
    explicit Test2(const engine::Element& data)
        : whiteBallPath_(data.text("whiteBall", "")), targetBallPath_(data.text("targetBall", "")) {}

    engine::Handle<engine::Node> whiteBall;
    engine::Handle<engine::Node> targetBall;

private:
    void start() override;
    void update() override;

    std::string whiteBallPath_;
    std::string targetBallPath_;
};

}  // namespace match
