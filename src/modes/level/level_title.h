// The top band of a level: goal, budget and extra condition.
#pragma once

#include "engine/ui/group.h"
#include "modes/level/level_tally.h"

namespace KV::Scripts::module::Game {

/// Fills "PVETitle" in. `won` ticks an extra condition that could have been lost until the end.
void showLevelTitle(engine::ui::Group& title, const LevelInfo& level, const LevelTally& tally, bool won);

}  // namespace KV::Scripts::module::Game
