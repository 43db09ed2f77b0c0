// Saved states that tests and benchmarks start from.
#pragma once

#include <ctime>

#include "framework/time/game_tool.h"
#include "playtest/driver.h"

/// A player whom the game leaves at the home screen: one who has a nickname, has finished the tutorial and is not asked
/// to sign in. The caller's own preferences win.
inline playtest::DriverOptions atHome(playtest::DriverOptions options = {}) {
    options.prefs.insert(
        {{"guideStatus", "1|1|1|1|1|1|1|1|1|1|1|1"}, {"firstLevelFull", 1}, {"signRedPoint", 0}, {"myName", "小杆"}});
    // Otherwise the start finds a new day, with its sign-in.
    const auto now =
        KV::Scripts::module::Game::GameTool::ConvertLongToDateTime(options.now.value_or(std::time(nullptr)));
    options.prefs.insert({"Game_lastDay", isoText(dateOf(now))});
    return options;
}
