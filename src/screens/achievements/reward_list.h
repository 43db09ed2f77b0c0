// The row of rewards that goes with a title.
#pragma once

#include <string>

#include "engine/ui/list.h"

namespace KV::Scripts::module::Game {

/// Gives the list a cell for each pair of a reward text.
void fillRewardList(engine::ui::List& list, const std::string& rewards);

}  // namespace KV::Scripts::module::Game
