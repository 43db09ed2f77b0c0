/*
 * Turns what happens on the screens into analytics events, each a key with a number under one
 * event name, except for ads, which send just a label. The entry reports also use a date kept in
 * the preferences to count a player once a day.
 */
#include "modes/shared/reports.h"

#include <fmt/chrono.h>

#include "engine/core/clock.h"
#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "native/areas/tj_manager.h"

namespace KV::Scripts::module::Game {
namespace {

// Asking also stores today's date, so a second call with the same key on the same day returns
// false. Days change at local midnight, and any other stored date counts as a new day, even a
// later one.
bool isFirstTimeToday(const std::string& key) {
    const std::string today = fmt::format("{:%Y:%m:%d}", fmt::localtime(engine::Clock::get().unixTime()));
    const bool first = engine::Prefs::get().getString(key) != today;
    engine::Prefs::get().setString(key, today);
    return first;
}

void report(const std::string& event, const std::string& key, int value) {
    Zr::TjManager::Instance()->TJCustomEvent(event, {{key, std::to_string(value)}});
}

}  // namespace

void reportAd(const std::string& label) { Zr::TjManager::Instance()->TJCustomEvent("ad_video_show", label); }

void reportLevel(const std::string& key, int levelId) { report("Level_pve", key, levelId); }

void reportVersus(const std::string& key) { report("Level_pvp", key, 0); }

// Sends the key twice, first with 0 and then with the rung.
void reportVersusAndRung(const std::string& key) {
    reportVersus(key);
    report("Level_pvp", key, UserData::GetInstance().AILevel);
}

void reportLevelEntry(int levelId) {
    // The level is part of the key, as in "intoPVETime12", so a player counts once a day for each
    // level.
    if (isFirstTimeToday("intoPVETime" + std::to_string(levelId))) reportLevel("pve_People", levelId);
    reportLevel("pve_Number", levelId);
}

void reportVersusEntry() {
    if (isFirstTimeToday("intoPVPTime")) reportVersus("pvp_People");
    reportVersusAndRung("pvp_Number");
}

}  // namespace KV::Scripts::module::Game
