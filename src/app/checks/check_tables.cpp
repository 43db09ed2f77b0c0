#include "app/checks/check_tables.h"

#include "app/checks/check_guide.h"
#include "app/checks/check_rewards.h"
#include "app/checks/check_shop.h"
#include "framework/resources/ui_package_loader.h"
#include "framework/tables/csv_loader.h"

namespace app {
using namespace KV::Scripts::module::Game;

void checkTables() {
    // The tables' declarations hold each table to its rules and to the rows that it names in the others.
    CSVLoader::LoadCSV();
    for (const char* package : {"Icon", "CommonUI"}) UIPackageLoader::AddPackage(package);
    checkShopTables();
    checkRewardTables();
    checkGuideTable();
}

}  // namespace app
