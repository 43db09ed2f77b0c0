// What the achievement, gift and sign-in screens take for granted in their tables.
#pragma once

namespace app {

/// Only after the tables and the package "Icon" are loaded and the rewards are known to name items. A mistake is a
/// ContentError.
void checkRewardTables();

}  // namespace app
