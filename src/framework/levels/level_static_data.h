// What the table and the screens around a match share: the chosen level, the boosters in use, the opponent.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "framework/levels/level_info.h"
#include "framework/levels/levels.h"

class mainScript;

namespace KV::Scripts::module::Game {

/// The part of LevelStaticData that every match starts afresh.
struct PerMatchData {
    bool isLevelMode = false;
    /// The player is placing the cue ball; pockets and collectibles ignore balls meanwhile.
    bool isBallInHand = false;
    /// The collectibles picked up, and those now on the table.
    int CollectNum = 0;
    std::vector<engine::Handle<engine::Node>> collectList;
    /// A gold level's score.
    int GoldPoint = 0;

    /// The bonuses of the power, long-line and spin items; 0 until used.
    float PropertyAdded = 0;
    int PropertyGuide = 0;
    int PropertyRotate = 0;
    /// The guide-line bonus of the video offered before a match, and whether it is meant for the next one to start.
    int PropertyGuideAD = 0;
    bool isGuideAD = false;
    /// The boosters chosen at the level's entry.
    bool PropertyGlove = false;
    bool PropertyGoldRod = false;

    /// The player wants no more offers to undo.
    bool NoStepBack = false;
    /// The player's visits to the table.
    int RodNum = 1;
    /// The achievement that the next result screen must announce, or 0, and whether a title came with it.
    int GetAchievementID = 0;
    bool AchievementIsLevelUp = false;
};

/// Fields are reached as `LevelStaticData::get().cityIndex`. Nothing here is saved.
struct LevelStaticData : engine::Service<LevelStaticData>, PerMatchData {
    engine::Handle<mainScript> main;
    /// Set when the game scene starts.
    std::shared_ptr<const Levels> levels;

    /// The chosen chapter, the level within it, and the same level over all chapters; each from 0.
    int cityIndex = 0;
    int iconIndex = 0;
    int selectLevel = 0;

    /// The computer opponent: its aiming error in degrees and the chance of making it, its name, avatar and cue.
    float AIOffest = 0;
    float AIPer = 0;
    std::string playerName;
    int PlayerHeadIcon = 0;
    std::string PlayerRodResId = "stick2";
    int PlayerRodLevel = 0;
    std::string PlayerRodName;
    /// Whether this run's last match against the computer was won.
    bool isWin = false;

    /// The list's entry for `selectLevel`.
    static const Level& SelectedLevel();

    /// At the start of every match, before its boosters are set.
    static void ResetData();
    /// Draws an opponent for the player's rung of the ladder.
    static void ResetAIInfo();

    enum RodProperty { kPowerBonus = 1, kGuideBonus, kExtraSeconds };
    /// What the cue in use adds; 0 for a code that is no RodProperty.
    static float GetRodProperty(int code);

    /// All the gold in a reward text.
    static int GetAwardGoldNum(std::string_view award);
    /// The id and the count of the first entry that is not gold; without one, the text's entries.
    static std::vector<std::string> GetAwardItemNum(std::string_view award);
};

}  // namespace KV::Scripts::module::Game
