/*
 * Keeps the state that a match and its surrounding screens share, and works out values from it and
 * the tables. The level list must be set before the chosen level is asked for. Resetting a match
 * replaces only the PerMatchData part, so the chosen level and the drawn opponent outlive it.
 */
#include "framework/levels/level_static_data.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {
using namespace engine;

const Level& LevelStaticData::SelectedLevel() {
    if (!get().levels) throw std::logic_error("the level list is not loaded");
    // at() throws std::out_of_range when selectLevel lies outside the list.
    return get().levels->LevelArr.at(get().selectLevel);
}

void LevelStaticData::ResetData() {
    logInfo("------------------ResetData---------------------");
    PerMatchData& match = get();
    // The right side is built from the old values before the assignment. The guide bonus survives
    // only if isGuideAD was set, and that flag itself falls back to false, so a second reset drops
    // the bonus.
    match = {.PropertyGuideAD = match.isGuideAD ? match.PropertyGuideAD : 0};
}

void LevelStaticData::ResetAIInfo() {
    LevelStaticData& data = get();
    Random& random = Random::get();

    const auto& names = CSVLoader::GetCSV<NameCSV>();
    data.playerName = names[random.between(1, names.size() - NameCSV::kNeverDrawn)].name;
    data.PlayerHeadIcon = random.between(1, UserData::kAvatars);

    const PVPAICSV& rung = CSVLoader::GetCSV<PVPAICSV>()[UserData::GetInstance().AILevel];
    data.AIOffest = rung.deviation;
    data.AIPer = rung.probability;

    const std::vector<std::string> cueIds = split(rung.pole, '|');
    // The rung lists cue ids separated by '|', and one of them is drawn.
    const EquipmentCSV& cue = CSVLoader::GetCSV<EquipmentCSV>()[random.pick(cueIds)];
    data.PlayerRodResId = cue.resources;
    data.PlayerRodLevel = cue.score;
    data.PlayerRodName = cue.name;
    logInfo("AI 随机到杆子-->{}", cue.resources);
}

float LevelStaticData::GetRodProperty(int code) {
    constexpr int kPlainPower = 100;
    constexpr int kPlainLine = 30;
    const EquipmentCSV& cue = UserData::GetInstance().CurEquip->Config;
    switch (code) {
        // A fraction of plain power: 120 gives 0.2. The line bonus below is a plain difference
        // instead: 45 gives 15.
        case kPowerBonus: return float(cue.initialPower - kPlainPower) / kPlainPower;
        case kGuideBonus: return float(cue.initialLine - kPlainLine);
        case kExtraSeconds: return float(cue.initialTime);
        default: return 0;
    }
}

int LevelStaticData::GetAwardGoldNum(std::string_view award) {
    int gold = 0;
    for (const Reward& reward : parseRewards(award)) {
        if (reward.id == ItemId::kGold) gold = addSaturating(gold, reward.count);
    }
    return gold;
}

std::vector<std::string> LevelStaticData::GetAwardItemNum(std::string_view award) {
    for (const Reward& reward : parseRewards(award)) {
        if (reward.id != ItemId::kGold) return {std::to_string(reward.id), std::to_string(reward.count)};
    }
    // With no item to return, the result holds one whole entry per string, not an id and a count,
    // so callers must not count on two elements.
    return split(award, ';');
}

}  // namespace KV::Scripts::module::Game
