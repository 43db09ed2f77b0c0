// Who is at the table, as the screens show them.
#pragma once

#include <string_view>

#include "engine/ui/group.h"
#include "match/main_script.h"

namespace KV::Scripts::module::Game {

/// Fills the view's "myName", "myHeadIcon" and "playerHeadIcon", and the text that has the second player's name.
void showContestants(engine::ui::Group& view, const mainScript& main, std::string_view secondName = "playerName");

/// Fills the view's "achieve" and "achieve2". The computer is presented as the player's equal.
void showTitles(engine::ui::Group& view);

}  // namespace KV::Scripts::module::Game
