// What the tutorial takes for granted in guide.csv, so that no step can leave a player stuck.
#pragma once

namespace app {

/// Only after the tables and the packages "Icon" and "CommonUI" are loaded. A mistake is a ContentError.
void checkGuideTable();

}  // namespace app
