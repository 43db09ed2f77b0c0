/*
 * Judges a level's extra condition and puts its goals into words. CheckOtherCondition weighs the
 * running counts in LevelTally against the one extra condition that LevelInfo carries; the free
 * functions need the level alone and yield the texts and traits by which the title and the goal
 * popup choose what to show. Nothing is stored here, so an answer is as fresh as the counts it is
 * given.
 */
#include "modes/level/level_tally.h"

#include <fmt/core.h>

namespace KV::Scripts::module::Game {

bool LevelTally::CheckOtherCondition(const LevelInfo& level) const {
    const int needed = level.OtheerLevelConditionNum;
    switch (level.OtheerLevelCondition) {
        case LevelInfo::kNoExtra: return true;
        case LevelInfo::kShotsLeft: return lastCount >= needed;
        case LevelInfo::kNoScratch: return whiteBallHoleNum == 0;
        // Strictly under, unlike the other limits: with a number of 3, two scratches still pass
        // and the third fails.
        case LevelInfo::kScratchesUnder: return whiteBallHoleNum < needed;
        case LevelInfo::kCombo: return bestCombo >= needed;
        case LevelInfo::kTimeLeft: return lastTime >= needed;
        case LevelInfo::kCollect: return collected >= needed;
        default: return false;
    }
}

bool extraIsEarned(const LevelInfo& level) {
    return level.OtheerLevelCondition == LevelInfo::kCombo || level.OtheerLevelCondition == LevelInfo::kCollect;
}

bool extraIsKnown(const LevelInfo& level) {
    // This holds while kNoExtra and kCollect bound the known kinds; a new kind must lie between
    // them and needs a case in both switches.
    return level.OtheerLevelCondition >= LevelInfo::kNoExtra && level.OtheerLevelCondition <= LevelInfo::kCollect;
}

std::string extraText(const LevelInfo& level, bool forPopup) {
    const int needed = level.OtheerLevelConditionNum;
    switch (level.OtheerLevelCondition) {
        case LevelInfo::kNoExtra: return "无";
        case LevelInfo::kShotsLeft: return fmt::format("剩余杆数不少于{}杆", needed);
        case LevelInfo::kNoScratch: return "母球不进洞";
        case LevelInfo::kScratchesUnder: return fmt::format("母球进洞小于{}次", needed);
        case LevelInfo::kCombo: return fmt::format("连击数不少于{}次", needed);
        case LevelInfo::kTimeLeft: return fmt::format("剩余时间不少于{}秒", needed);
        case LevelInfo::kCollect: return fmt::format("收集{}个特殊物{}", needed, forPopup ? "数" : "");
        default: return "";
    }
}

bool isPlayedForScore(const LevelInfo& level) {
    return level.LevelType == LevelInfo::kGold && level.OtheerLevelConditionNum == 0;
}

std::string goalText(const LevelInfo& level) {
    // A potting goal is named before the level's type is looked at.
    if (level.LevelCondition == LevelInfo::kPotBalls) return fmt::format("进球数{}", level.LevelConditionNum);
    return level.LevelType == LevelInfo::kShots ? "无条件通关" : "剩余杆数0";
}

}  // namespace KV::Scripts::module::Game
