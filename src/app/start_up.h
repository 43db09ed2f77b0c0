// Starts the game scene for as long as it has no table to do that. The scene owns it (<startUp/>).
#pragma once

#include "engine/scene/component.h"

namespace app {

/// Loads the tables, the player's record and the shared UI packages, and greets the player.
class StartUp : public engine::Behaviour {
    void awake() override;
    void start() override;
};

}  // namespace app
