/*
 * Loads the game's CSV tables and refuses rows that do not fit together. `checkTables` loads
 * first, because the checks after it read the tables through CSVLoader. They cover unbroken
 * numbering, readable rewards, and references from one table to another. The checks here report
 * through `require`, which is handed the row and the column to blame.
 */
#include "pack/check_tables.h"

#include <fmt/core.h>

#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "pack/check_rewards.h"
#include "pack/require.h"

namespace pack {
using namespace KV::Scripts::module::Game;
namespace {

constexpr int kFirstSignInDay = 101;
constexpr int kItemShelf = 1;
constexpr int kLastShelf = 3;

// Looks the key up in Target's table but blames the row that holds the reference, so the complaint
// points at the cell to edit.
template <class Target, class Row>
void requireRow(const std::string& key, const Row& row, const std::string& column) {
    require(CSVLoader::GetCSV<Target>().find(key), row, column,
            fmt::format("names \"{}\", which {} does not have", key, Target::kFile));
}

/// The game counts through these tables instead of walking them.
template <class... Rows>
void checkNumberedFrom(int first) {
    // IDs 1, 2, 2 fail at the third row, which must be 3. The lookup has to return this very row
    // as well. An empty table passes.
    const auto check = [first](const auto& table) {
        int id = first;
        for (const auto& row : table) {
            require(row.ID == id && table.find(id) == &row, row, "ID", fmt::format("must be {}", id));
            ++id;
        }
    };
    (check(CSVLoader::GetCSV<Rows>()), ...);
}

template <class Row>
void checkRewards() {
    for (const Row& row : CSVLoader::GetCSV<Row>()) {
        const auto rewards = tryParseRewards(row.rewards);
        // Has to stand before the loop, which dereferences the optional.
        require(rewards.has_value(), row, "rewards", "is not a list of rewards");
        for (const Reward& reward : *rewards) requireRow<ItemCSV>(std::to_string(reward.id), row, "rewards");
    }
}

void checkCues() {
    const auto& items = CSVLoader::GetCSV<ItemCSV>();
    const auto& cues = CSVLoader::GetCSV<EquipmentCSV>();
    require(cues[UserData::InitEquipId].energy == 0, cues[UserData::InitEquipId], "energy",
            "must be 0 for the starter");
    // This loop and the next check both directions: each cue has an item of the cue type, and each
    // such item has a cue.
    for (const EquipmentCSV& cue : cues) {
        const ItemCSV* item = items.find(cue.ID);
        require(item && item->type == ItemCSV::kCueType, cue, "ID", "needs a row of the cue type in item.csv");
    }
    for (const ItemCSV& item : items) {
        if (item.type == ItemCSV::kCueType) requireRow<EquipmentCSV>(std::to_string(item.ID), item, "ID");
    }
    for (const PVPAICSV& rung : CSVLoader::GetCSV<PVPAICSV>()) {
        // A rung can list several: "3|5" needs both 3 and 5 in the equipment table.
        for (const std::string& id : engine::split(rung.pole, '|')) requireRow<EquipmentCSV>(id, rung, "pole");
    }
}

void checkShop() {
    for (const ShopEquipCSV& offer : CSVLoader::GetCSV<ShopEquipCSV>()) {
        require(offer.type >= kItemShelf && offer.type <= kLastShelf, offer, "type", "must be 1, 2 or 3");
        requireRow<ItemCSV>(std::to_string(offer.ID), offer, "ID");
        // Type 1 needs only an item; types 2 and 3 need an equipment row too.
        if (offer.type != kItemShelf) requireRow<EquipmentCSV>(std::to_string(offer.ID), offer, "ID");
    }
}

}  // namespace

void checkTables() {
    CSVLoader::LoadCSV();

    checkNumberedFrom<ChapterCSV, ShopCoinCSV, ShopDiamondCSV, PVPAICSV, CoinLevelCSV, GuideCSV, NameCSV,
                      RandomRewardCSV>(1);
    checkNumberedFrom<CirculateSignCSV, DisposableSignCSV>(kFirstSignInDay);
    checkNumberedFrom<AchievementCSV>(AchievementCSV::kFirstId);
    checkNumberedFrom<DesignationCSV>(DesignationCSV::kFirstId);

    checkRewards<DesignationCSV>();
    checkRewards<CirculateSignCSV>();
    checkRewards<DisposableSignCSV>();
    checkRewards<RandomRewardCSV>();
    checkCues();
    checkShop();
    checkRewardTables();
}

}  // namespace pack
