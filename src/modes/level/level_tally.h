// How a level stands: what is left of its budget and its goal, and whether the third star is in reach.
#pragma once

#include <string>

#include "framework/levels/level_info.h"

namespace KV::Scripts::module::Game {

struct LevelTally {
    /// Shots, in shot and gold levels; seconds, in timed ones.
    int lastCount = 0;
    int lastTime = 0;
    /// Goal balls still to pot.
    int conditionNum = 0;
    /// Scratches.
    int whiteBallHoleNum = 0;
    /// A goal ball has gone down since the last charged shot.
    bool isHoleBall = false;
    /// The highest combo so far, and the collectibles picked up.
    int bestCombo = 0;
    int collected = 0;
    /// A shot has been charged or a second has gone: from then on the title marks how the extra condition stands.
    bool underWay = false;

    /// Whether a win now would meet the level's extra condition.
    bool CheckOtherCondition(const LevelInfo& level) const;
};

/// Whether play can only help the extra condition along. The others start out met, and can only be lost.
bool extraIsEarned(const LevelInfo& level);
/// Whether the extra condition is one that the game knows; any other is never met, and shows nothing special.
bool extraIsKnown(const LevelInfo& level);
/// The extra condition in words. The goal popup's differ slightly from the title's.
std::string extraText(const LevelInfo& level, bool forPopup = false);
/// The goal in words, as it is announced before play.
std::string goalText(const LevelInfo& level);
/// A gold level shows its score in place of an extra condition, unless it has one with a number.
bool isPlayedForScore(const LevelInfo& level);

}  // namespace KV::Scripts::module::Game
