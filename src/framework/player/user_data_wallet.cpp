// UserData: gold, diamonds and items.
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

    const auto owned = std::ranges::find(Items, id, &Reward::id);
    Reward& item = owned == Items.end() ? Items.emplace_back(Reward{id, 0}) : *owned;
    item.count = addSaturating(item.count, value);
    const std::string text = formatRewards(Items);
    logError("{}", text);
    Prefs::get().setString(kItemsKey, text);
    if (value < 0) SetAchivementData(AchievementId::kItemsUsed, addSaturating(0, -std::int64_t(value)));
}

}  // namespace KV::Scripts::module::Game
