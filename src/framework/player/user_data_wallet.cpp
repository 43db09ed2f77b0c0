// UserData: gold, diamonds and items.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/math_util.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr const char* kGoldKey = "gold";
constexpr const char* kDiamondKey = "diamond";
constexpr const char* kItemsKey = "itemData";

}  // namespace

void UserData::loadWallet() {
    const Prefs& prefs = Prefs::get();
    gold = prefs.getInt(kGoldKey);
    diamond = prefs.getInt(kDiamondKey);

    const std::string text = prefs.getString(kItemsKey);
    logError("itemData->{}", text);
    const auto items = tryParseRewards(text);
    if (!items) prefs.refuse(kItemsKey, "a list of items");
    Items = *items;
}

void UserData::AddGold(int value) {
    gold = addSaturating(gold, value);
    Prefs::get().setInt(kGoldKey, gold);
    if (value > 0) SetAchivementData(AchievementId::kGoldEarned, value);
    EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_MONEY);
}

void UserData::AddDiamond(int value) {
    diamond = addSaturating(diamond, value);
    Prefs::get().setInt(kDiamondKey, diamond);
    EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_MONEY);
}

std::string UserData::GetGoldStr() const { return MathUtil::GetFormatNum(gold); }
std::string UserData::GetDiamondStr() const { return MathUtil::GetFormatNum(diamond); }

int UserData::GetItemNum(int id) const {
    const auto owned = std::ranges::find(Items, id, &Reward::id);
    return owned == Items.end() ? 0 : owned->count;
}

void UserData::AddItemNum(int id, int value) {
    if (id == ItemId::kGold) return AddGold(value);
    if (id == ItemId::kDiamond) return AddDiamond(value);
    if (CSVLoader::GetCSV<ItemCSV>()[id].type == ItemCSV::kCueType) {
        AddEquip(id);
        return;
    }

    // A count never goes below zero: taking more than there is takes what there is.
    const auto owned = std::ranges::find(Items, id, &Reward::id);
    const int before = owned == Items.end() ? 0 : owned->count;
    const int wanted = addSaturating(before, value);
    const int after = value < 0 ? std::max(wanted, 0) : wanted;
    if (after != wanted) logWarning("Item {}: asked to take {} of {}", id, -std::int64_t(value), before);
    if (value < 0 && after == before) return;

    Reward& item = owned == Items.end() ? Items.emplace_back(Reward{id, 0}) : *owned;
    item.count = after;
    const std::string text = formatRewards(Items);
    logError("{}", text);
    Prefs::get().setString(kItemsKey, text);
    if (before > after) SetAchivementData(AchievementId::kItemsUsed, before - after);
}

}  // namespace KV::Scripts::module::Game
