#include "app/checks/check_tables.h"

#include <fmt/core.h>

#include "app/checks/check_guide.h"
#include "app/checks/check_rewards.h"
#include "app/checks/check_shop.h"
#include "app/checks/require.h"
#include "framework/resources/ui_package_loader.h"
#include "framework/tables/csv_loader.h"
#include "framework/tables/rewards.h"

namespace app {
using namespace KV::Scripts::module::Game;
namespace {

constexpr int kFirstSignInDay = 101;

/// The game counts through these tables instead of walking them.
template <class... Rows>
void checkNumberedFrom(int first) {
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
        require(rewards.has_value(), row, "rewards", "is not a list of rewards");
        for (const Reward& reward : *rewards) requireRow<ItemCSV>(std::to_string(reward.id), row, "rewards");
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
    for (const char* package : {"Icon", "CommonUI"}) UIPackageLoader::AddPackage(package);
    checkShopTables();
    checkRewardTables();
    checkGuideTable();
}

}  // namespace app
