// What every use of an item goes through, wherever it is made.
#pragma once

#include <string>

namespace KV::Scripts::module::Game {

/// Takes one of the item off the player for a use, before the use acts. False when the wallet refuses the take, as it
/// does when a set has given the item's id to a cue: the player is told, and the use must do nothing.
bool takeOneForUse(int itemId, const std::string& forWhat);

}  // namespace KV::Scripts::module::Game
