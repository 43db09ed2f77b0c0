// The way into a match against the computer, from the home screen and from a result.
#pragma once

#include "framework/screen/base_sprite.h"
#include "match/main_script.h"

namespace KV::Scripts::module::Game {

/// Offers a repair and the long-line video where they are due, presents the opponent, starts the match and then closes
/// `opener`, if there is one. Asking again while the opponent is being presented does nothing. From the home screen,
/// once the cue has been seen to, the player's level goes to the log as a trace at error level, where the analytics
/// count it.
void enterVersus(mainScript& main, const engine::Handle<BaseSprite>& opener, bool fromHome = false);

}  // namespace KV::Scripts::module::Game
