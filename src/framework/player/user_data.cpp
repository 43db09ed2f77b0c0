/*
 * Brings the player's saved record into memory at start-up, then writes back what loading had to
 * fill in. The loaders may each leave a note on saved data that has no row in the tables, and the
 * notes end in a single warning. The two list helpers split a saved list into the rows in play and
 * the surplus, and join them again on saving.
 */
#include "framework/player/user_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "framework/player/saved_lists.h"

namespace KV::Scripts::module::Game {

void UserData::Init() {
    keptNotes_.clear();
    loadProfile();
    loadWallet();
    loadAchievements();
    loadLevels();
    loadCues();

    ResetStatusByDay();
    ensureAvatar();
    ensureLevels();
    SaveEquipData();
    warnOfWhatIsKept();

    EventManager& events = EventManager::GetInstance();
    events.AddEventListener(EventSet::AD_EQUIP_SEETIME, {this, &UserData::OnAdEquipSeetime});
    events.AddEventListener(EventSet::ADD_NEW_EQUIP, {this, &UserData::OnGetNewEquip});
}

void UserData::warnOfWhatIsKept() {
    if (keptNotes_.empty()) return;
    engine::logWarning(
        "The saved game holds what the content in use lacks ({}): it stays in the save as it is, for content that has "
        "it, and is left out of play",
        fmt::join(keptNotes_, "; "));
}

std::vector<int> UserData::loadRows(const std::string& key, int rows, const std::string& ofWhat) {
    std::vector<int>& kept = keptEntries_[key];
    std::vector<int> entries = loadList(key, rows, kept);
    // Surplus entries that are all 0 draw no warning. With 12 rows, a saved thirteenth entry of 5
    // is noted as "entry 13 on".
    if (std::ranges::any_of(kept, [](int entry) { return entry != 0; }))
        keptNotes_.push_back(fmt::format("entry {} on of \"{}\", past the {} {}", rows + 1, key, rows, ofWhat));
    return entries;
}

void UserData::saveRows(const std::string& key, const std::vector<int>& entries) const {
    const auto kept = keptEntries_.find(key);
    saveList(key, entries, kept == keptEntries_.end() ? std::vector<int>() : kept->second);
}

}  // namespace KV::Scripts::module::Game
