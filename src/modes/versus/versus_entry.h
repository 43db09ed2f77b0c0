// The way into a match against the computer, from the home screen and from a result.
#pragma once

#include "framework/screen/base_sprite.h"
#include "match/main_script.h"

namespace KV::Scripts::module::Game {

/// Offers a repair and the long-line video where they are due, presents the opponent, starts the match and then closes
/// `opener`, if there is one. Asking again while the opponent is being presented does nothing.
void enterVersus(mainScript& main, engine::Handle<BaseSprite> opener);

}  // namespace KV::Scripts::module::Game
