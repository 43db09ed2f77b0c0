// What the shop, the bag and the mall take for granted in the tables of items, cues and offers.
#pragma once

namespace app {

/// Only after the tables and the packages "Icon" and "CommonUI" are loaded. A mistake is a ContentError.
void checkShopTables();

}  // namespace app
