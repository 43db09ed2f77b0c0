// UserData: gold, diamonds and items.
#include <fmt/format.h>

#include <algorithm>
#include <map>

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

/// Gold and diamonds are counts of their own, whatever the item table says of them.
bool isCue(int id) {
    return id != ItemId::kGold && id != ItemId::kDiamond && CSVLoader::GetCSV<ItemCSV>()[id].type == ItemCSV::kCueType;
}

}  // namespace

void UserData::loadWallet() {
    const Prefs& prefs = Prefs::get();
    gold = savedCount(kGoldKey, prefs.getInt(kGoldKey));
    diamond = savedCount(kDiamondKey, prefs.getInt(kDiamondKey));

    const std::string text = prefs.getString(kItemsKey);
    logError("itemData->{}", text);
    const auto items = tryParseRewards(text);
    // The dereference below needs a parsed list, so refuse must not return here.
    if (!items) prefs.refuse(kItemsKey, "a list of items");
    // An item that the tables do not have stays in the save, where nothing shows or counts it.
    Items = *items;
    std::vector<int> lacked;
    for (Reward& item : Items) {
        item.count = savedCount(fmt::format("count of the item {}", item.id), item.count);
        if (!CSVLoader::GetCSV<ItemCSV>().find(item.id)) lacked.push_back(item.id);
    }
    if (!lacked.empty()) keptNotes_.push_back(fmt::format("the items {}", fmt::join(lacked, ", ")));
}

// A change that changedCount turns down leaves the balance and the save as they were and tells no
// listener. Going from 100 to 130 reports 30 to the achievement; going from 100 to 60 makes earned
// -40, so spending reports nothing.
bool UserData::AddGold(const Amount& value, const Cause& cause) {
    const auto after = changedCount(kGoldKey, gold, value, cause);
    if (!after) return false;
    const int earned = *after - gold;
    gold = *after;
    Prefs::get().setInt(kGoldKey, gold);
    if (earned > 0) SetAchivementData(AchievementId::kGoldEarned, earned);
    // Sent last, so that a listener that reads the balance finds the new one in both the field and
    // the save.
    EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_MONEY);
    return true;
}

bool UserData::AddDiamond(const Amount& value, const Cause& cause) {
    const auto after = changedCount(kDiamondKey, diamond, value, cause);
    if (!after) return false;
    diamond = *after;
    Prefs::get().setInt(kDiamondKey, diamond);
    EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_MONEY);
    return true;
}

std::string UserData::GetGoldStr() const { return MathUtil::GetFormatNum(gold); }
std::string UserData::GetDiamondStr() const { return MathUtil::GetFormatNum(diamond); }

int UserData::GetItemNum(int id) const {
    const auto owned = std::ranges::find(Items, id, &Reward::id);
    return owned == Items.end() ? 0 : owned->count;
}

// Routes by kind: gold and diamonds to their own counters, cues to AddEquip, the rest to the saved
// item list. False means that the change was refused and nothing was stored.
bool UserData::AddItemNum(int id, const Amount& value, const Cause& cause) {
    if (id == ItemId::kGold) return AddGold(value, cause);
    if (id == ItemId::kDiamond) return AddDiamond(value, cause);
    if (isCue(id)) {
        // Owned or not, whatever the count: but a reward of less than none is no reward.
        if (!changedCount(countName(id), 0, value, cause)) return false;
        AddEquip(id);
        return true;
    }

    // Takes the first entry with this id; an item without one counts as 0.
    const auto owned = std::ranges::find(Items, id, &Reward::id);
    const int before = owned == Items.end() ? 0 : owned->count;
    const auto after = changedCount(countName(id), before, value, cause);
    if (!after) return false;

    // Added only once the change has been accepted, so a refusal leaves no empty entry behind.
    // Adding can move the vector's storage, so owned must not be used after this line.
    Reward& item = owned == Items.end() ? Items.emplace_back(Reward{id, 0}) : *owned;
    item.count = *after;
    const std::string text = formatRewards(Items);
    logError("{}", text);
    Prefs::get().setString(kItemsKey, text);
    // A drop is what counts as use: going from 5 to 3 reports 2, while a gain reports nothing.
    if (before > *after) SetAchivementData(AchievementId::kItemsUsed, before - *after);
    return true;
}

int UserData::countOf(int id) const {
    if (id == ItemId::kGold) return gold;
    if (id == ItemId::kDiamond) return diamond;
    // A cue has no count, and 0 matches the start that AddItemNum checks it from.
    return isCue(id) ? 0 : GetItemNum(id);
}

std::string UserData::countName(int id) {
    if (id == ItemId::kGold) return kGoldKey;
    if (id == ItemId::kDiamond) return kDiamondKey;
    return isCue(id) ? fmt::format("the cue {}", id) : fmt::format("the count of the item {}", id);
}

// Tries the changes in order on running totals, without touching the wallet. With 5 of an item and
// the changes -3 and -4, the second is checked from 2, not from 5.
bool UserData::Allows(const std::vector<Change>& changes) const {
    std::map<int, int> after;
    for (const Change& change : changes) {
        // try_emplace keeps the running total when the id has come up before; countOf matters for
        // its first change alone.
        const auto count = after.try_emplace(change.id, countOf(change.id)).first;
        const auto changed = changedCount(countName(change.id), count->second, change.amount, change.cause);
        if (!changed) return false;
        count->second = *changed;
    }
    return true;
}

// The whole list is tested before the first change is applied, so a refusal leaves nothing half
// done. AddItemNum repeats the checks, and its results are ignored here.
bool UserData::Exchange(const std::vector<Change>& changes) {
    if (!Allows(changes)) return false;
    for (const Change& change : changes) AddItemNum(change.id, change.amount, change.cause);
    return true;
}

std::vector<UserData::Change> UserData::changesOf(const std::vector<Reward>& rewards, const Cause& cause) {
    std::vector<Change> changes;
    for (const Reward& reward : rewards) changes.push_back({reward.id, reward.count, cause});
    return changes;
}

}  // namespace KV::Scripts::module::Game
