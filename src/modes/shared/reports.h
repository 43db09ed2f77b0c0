// The analytics events that the screens send.
#pragma once

#include <string>

namespace KV::Scripts::module::Game {

/// An ad was shown at this placement.
void reportAd(const std::string& label);
/// Something happened in a level.
void reportLevel(const std::string& key, int levelId);
/// Something happened in a match against the computer.
void reportVersus(const std::string& key);
/// The same, and once more with the player's rung.
void reportVersusAndRung(const std::string& key);

/// Both count the player once a day, and the entry every time.
void reportLevelEntry(int levelId);
void reportVersusEntry();

}  // namespace KV::Scripts::module::Game
