// The player's way through the levels.
#pragma once

class mainScript;

namespace KV::Scripts::module::Game {

/// Stores the stars of the chosen level, and moves the choice on to the level to play next unless an older level of
/// that level's chapter was won. A level that was forced, or started while still locked, leaves no trace.
void recordWin(int stars);

/// From a result screen: the entry dialog of the level to play next if that is the choice, or else the map.
void goToNextLevel(mainScript& main);
void goToLevelMap(mainScript& main);

}  // namespace KV::Scripts::module::Game
