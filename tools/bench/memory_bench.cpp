// What the game holds once every screen has been open, and what a hundred matches add to it.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <functional>

#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"
#include "match/main_script.h"
#include "match/table.h"
#include "measuring.h"
#include "modes/items/ad_long_line_ui.h"
#include "modes/items/buy_item_ui.h"
#include "modes/map/enter_level_ui.h"
#include "modes/map/level_into_ui.h"
#include "modes/results/back_step_ui.h"
#include "modes/results/fail_ui.h"
#include "modes/results/gold_level_ui.h"
#include "modes/results/win_ui.h"
#include "modes/versus/pve_rule_ui.h"
#include "modes/versus/pvp_begin_ui.h"
#include "modes/versus/pvp_result_ui.h"
#include "modes/versus/pvp_rule_ui.h"
#include "playtest/table_play.h"
#include "screens/achievements/achievement_ui.h"
#include "screens/achievements/achievement_window.h"
#include "screens/achievements/detail_ui.h"
#include "screens/achievements/see_award_ui.h"
#include "screens/gifts/ad_gift_ui.h"
#include "screens/gifts/gashapon_popups.h"
#include "screens/gifts/gashapon_ui.h"
#include "screens/gifts/get_gift_ui.h"
#include "screens/home/name_ui.h"
#include "screens/home/setting_ui.h"
#include "screens/shop/bag_ui.h"
#include "screens/shop/get_cue_ui.h"
#include "screens/shop/mall_ui.h"
#include "screens/shop/repair_ui.h"
#include "screens/shop/shop_ui.h"
#include "screens/sign_in/circulate_ui.h"
#include "screens/sign_in/disposable_ui.h"
#include "support/players.h"
#include "support/soak.h"

namespace {
using namespace KV::Scripts::module::Game;
using playtest::Driver;

// The repair and new-cue screens both open on this cue.
constexpr int kStarterCue = 10001;
constexpr int kFirstGoldLevel = 5;

// Looked up at each call and not checked for null, so the game scene has to stand first; the
// benchmark waits for it before the first opener runs.
mainScript& table() { return *LevelStaticData::get().main; }
EquipData& starterCue() { return UserData::GetInstance().GetEquipData(kStarterCue); }

/// Without what the allocator only keeps for reuse.
double megabytesInUse() {
    // Resident size also counts pages that were freed but not handed back, which would pass for
    // growth.
    malloc_trim(0);
    return residentMegabytes();
}

/// Each opens one screen over what stands; the table's screens over a match of the kind they belong to.
const std::function<void()> kOpeners[] = {
    [] { openScreen<SettingUI>(); },
    [] { openScreen<NameUI>(); },
    [] { openScreen<ShopUI>(table()); },
    [] { openScreen<BagUI>(table()); },
    [] { openScreen<MallUI>(MallUI::kGoldPage); },
    [] { openScreen<RepairUI>(starterCue()); },
    [] { openScreen<GetCueUI>(starterCue()); },
    [] { showReceived("1|500;2|20;101|1"); },
    [] { openScreen<ADGiftUI>(); },
    [] { openScreen<GashaponUI>(); },
    [] { openScreen<GashaponAwardUI>(); },
    [] { openScreen<GashaponDescUI>(); },
    [] { openScreen<GashaponGuideUI>(); },
    [] { openScreen<AchievementUI>(); },
    [] { openScreen<AchievementWindow>(1001, true); },
    [] { openScreen<SeeAwardUI>(); },
    [] { openScreen<DetailUI>(); },
    [] { openScreen<DisposableUI>(); },
    [] { openScreen<CirculateUI>(); },
    [] { openScreen<TipsUI>("金币不足"); },
    [] { openScreen<EnterLevelUI>().main = &table(); },
    [] { openScreen<LevelIntoUI>().main = &table(); },
    [] { openScreen<AdLongLineUI>([] {}, true, 1); },
    [] { openScreen<BuyItemUI>(ItemId::kPower, [] {}); },
    [] { openScreen<PVPRuleUI>(); },
    [] { openScreen<PVERuleUI>(); },
    [] { openScreen<PVPBeginUI>(table()); },
    [] {
        // The result screen needs a versus match under it, so the opener starts one. Closing the
        // screen afterwards does not end the match.
        playtest::startMatch(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
        openScreen<PVPResultUI>(table(), PLAYER_1);
    },
    [] {
        // This match also serves the FailUI and WinUI rows below, which start none of their own.
        // The order of these rows therefore matters.
        playtest::startMatch(GAME_MODE::Level, MODE_TYPE::SOLO, 2);
        openScreen<BackStepUI>(table());
    },
    [] { openScreen<FailUI>(table()); },
    [] {
        // Static, so that the level is loaded once and is still alive after the opener has
        // returned, while the screen is open.
        static const auto level = LevelInfo::Load("level02");
        openScreen<WinUI>(*level, table(), true);
    },
    [] {
        // Replaces the match of level 2, so a row that relies on that one must stand above this.
        playtest::startMatch(GAME_MODE::Level, MODE_TYPE::SOLO, kFirstGoldLevel);
        openScreen<GoldLevelUI>(table());
    },
};

// Names that the legacy menu's switchScreen takes. These screens belong to the table's menu and
// are closed through it, not through LayerManager, so they cannot be rows of kOpeners.
const char* const kClassicScreens[] = {
    "MainMenu",     "SnookerRedSelect", "ModeTypeSelect", "Settings", "SelectControl", "EnterName",  "EnterNameSolo",
    "SelectAvatar", "SelectCue",        "Help",           "Rules",    "Stats",         "HighScores", "About",
    "Console"};

// Works on a copy of the list, since disposing of a screen may change the manager's own while the
// loop runs. Entries without a screen are skipped, and one frame runs after the closings before
// the next opener.
void closeAllButHome(Driver& driver) {
    const auto screens = LayerManager::getInst().openScreens();
    for (const auto& open : screens) {
        if (open.screen && open.className != "LoginUI") open.screen->dispose();
    }
    driver.frame();
}

// Opens each screen in turn and closes it before the next, so the memory measured afterwards is
// what stays behind and not the sum of open screens. Each is also drawn once, since waiting alone
// would leave out what only drawing brings into memory.
void visitEveryScreen(Driver& driver) {
    constexpr double kSettling = 1;
    for (const auto& open : kOpeners) {
        open();
        driver.wait(kSettling);
        driver.draw();
        closeAllButHome(driver);
    }
    // The legacy menus have to be open before the loop can switch between their screens.
    table().openLegacyMenus();
    for (const char* screen : kClassicScreens) {
        table().table().menu.switchScreen(screen);
        driver.wait(kSettling);
        driver.draw();
    }
    table().table().menu.close();
    driver.frame();
}

// The order of the steps gives the figures their meaning: first all screens, then the warm-up,
// then the matches whose growth counts. A change to kMatches has to be carried into the counter's
// name, which spells out the hundred.
void memoryAfterEveryScreenAndMatches(benchmark::State& state) {
    constexpr int kWarmUpMatches = 10, kMatches = 100;
    Driver driver(atHome());
    driver.waitForGameScene();
    Bot bot(driver);
    for (auto _ : state) {
        visitEveryScreen(driver);
        state.counters["every_screen_MB"] = megabytesInUse();

        // What the first matches load once and keep should not count as growth, so the starting
        // figure is taken after them. Faults found in these ten are not reported.
        playMixedMatches(bot, kWarmUpMatches);
        const double before = megabytesInUse();
        const auto faults = playMixedMatches(bot, kMatches);
        // A difference of two readings: 300 MB before and 304 MB after give 4. It can be negative
        // if the matches leave less in use than they found.
        state.counters["growth_over_100_matches_MB"] = megabytesInUse() - before;
        state.counters["faults"] = double(faults.size());
    }
}
BENCHMARK(memoryAfterEveryScreenAndMatches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
