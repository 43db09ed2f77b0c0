// What each screen costs, drawn in software at 1280x720: opening it, a frame of it, and memory left behind.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <functional>

#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "match/main_script.h"
#include "match/table.h"
#include "measuring.h"
#include "modes/map/enter_level_ui.h"
#include "screens/achievements/achievement_ui.h"
#include "screens/gifts/ad_gift_ui.h"
#include "screens/gifts/gashapon_ui.h"
#include "screens/gifts/get_gift_ui.h"
#include "screens/home/setting_ui.h"
#include "screens/shop/bag_ui.h"
#include "screens/shop/get_cue_ui.h"
#include "screens/shop/mall_ui.h"
#include "screens/shop/repair_ui.h"
#include "screens/shop/shop_ui.h"
#include "screens/sign_in/circulate_ui.h"
#include "screens/sign_in/disposable_ui.h"
#include "support/players.h"

namespace {
using namespace KV::Scripts::module::Game;
using playtest::Driver;

// Has to be among the cues that collector() writes. It is the only one there with 0 in its second
// field.
constexpr int kBrokenCue = 10006;

mainScript& table() { return *LevelStaticData::get().main; }
EquipData& brokenCue() { return UserData::GetInstance().GetEquipData(kBrokenCue); }

// One row of the table below. Visitor keeps a reference to it, so it must outlive the visit.
struct Screen {
    // Completes the benchmark's name after "screenCosts/", so a filter can pick one screen by it.
    const char* name;
    /// Over the home screen.
    std::function<void()> open;
    /// Tapped once it has opened.
    const char* tab = nullptr;
    /// A finger drags up and down while its frames are timed.
    bool scrolls = false;
};

/// A new screen is one more row.
const Screen kScreens[] = {
    {"LoginUI", [] {}},
    {"SettingUI", [] { openScreen<SettingUI>(); }},
    {"ShopUI/items", [] { openScreen<ShopUI>(table()); }},
    {"ShopUI/scrolling", [] { openScreen<ShopUI>(table()); }, "ShopUI/permanentTab", true},
    {"BagUI/scrolling", [] { openScreen<BagUI>(table()); }, "BagUI/wearingTab", true},
    {"MallUI", [] { openScreen<MallUI>(MallUI::kGoldPage); }},
    {"RepairUI", [] { openScreen<RepairUI>(brokenCue()); }},
    {"GetCueUI", [] { openScreen<GetCueUI>(brokenCue()); }},
    {"GetGiftUI", [] { showReceived("1|500;2|20;101|1"); }},
    {"ADGiftUI", [] { openScreen<ADGiftUI>(); }},
    {"GashaponUI", [] { openScreen<GashaponUI>(); }},
    {"AchievementUI", [] { openScreen<AchievementUI>(); }},
    {"DisposableUI", [] { openScreen<DisposableUI>(); }},
    {"CirculateUI", [] { openScreen<CirculateUI>(); }},
    {"EnterLevelUI", [] { openScreen<EnterLevelUI>().main = &table(); }},
    {"Canvas/MainMenu", [] { table().openLegacyMenus(); }},
};

/// A game at the home screen, of a player who owns every cue.
class Visitor {
public:
    // Runs a second of drawn frames on the home screen and drops their times, so that the cost of
    // starting up does not fall on the screen that is opened next.
    explicit Visitor(const Screen& screen) : screen_(screen), driver_(collector()) {
        driver_.waitForGameScene();
        slowestOf(Driver::kFramesPerSecond);
    }

    /// The longest frame, in milliseconds, from opening until everything that comes in stages is there.
    double open() {
        // The result is the worst single frame, not a sum: 30 ms for the opening, 48 ms at worst
        // in the frames after it and 20 ms for the tab give 48.
        double slowest = timed([this] {
            screen_.open();
            driver_.frame();
        });
        slowest = std::max(slowest, slowestOf(kOpeningFrames));
        if (screen_.tab) slowest = std::max(slowest, timed([this] { driver_.tap(screen_.tab); }));
        return slowest;
    }

    /// The same, drawing only the last frame.
    void openQuickly() {
        screen_.open();
        // The wait is in seconds, and the cast keeps the fraction: 45 frames at 60 a second are
        // 0.75 s, where whole numbers would give 0.
        driver_.wait(double(kOpeningFrames) / Driver::kFramesPerSecond);
        if (screen_.tab) driver_.tap(screen_.tab);
        driver_.draw();
    }

    // Returns to the home screen, which is taken to be first in the list; hence the loop from 1.
    // The list is a copy, so disposing cannot disturb the loop. The legacy menu is not one of
    // these layers and is closed separately, whichever screen was open.
    void close() {
        const auto screens = LayerManager::getInst().openScreens();
        for (size_t i = 1; i < screens.size(); ++i) {
            if (screens[i].screen) screens[i].screen->dispose();
        }
        table().table().menu.close();
        slowestOf(1);
    }

    // While scrolling, a touch takes the place of the plain frame in each sample.
    double medianFrame() {
        constexpr int kFrames = 240;
        constexpr engine::Vec2 kGrip{400, 500};
        // The finger swings between y 350 and y 650. At 0.1 radians a frame a full swing takes
        // about 63 frames, so the 240 frames hold nearly four.
        constexpr float kReach = 150, kRadiansAFrame = 0.1f;
        if (screen_.scrolls) driver_.touch(engine::TouchPhase::Began, kGrip);
        std::vector<double> frames;
        for (int frame = 0; frame < kFrames; ++frame) {
            const engine::Vec2 finger = kGrip - engine::Vec2(0, kReach * std::sin(kRadiansAFrame * float(frame)));
            frames.push_back(
                timed([&] { screen_.scrolls ? driver_.touch(engine::TouchPhase::Moved, finger) : driver_.frame(); }));
        }
        // Lifts the finger outside the samples, so that no touch is still held when the screen
        // closes.
        if (screen_.scrolls) driver_.touch(engine::TouchPhase::Ended, kGrip);
        return medianOf(frames);
    }

private:
    // Shared by open() and openQuickly(), so that both let a screen come equally far before its
    // tab is tapped.
    static constexpr int kOpeningFrames = 45;

    // Writes the saved cues as records parted by semicolons. Six are spelled out and the loop
    // appends the other six, such as ";10002|-1|0", which makes 10001 to 10012. Static, because it
    // runs while the driver is still being constructed.
    static playtest::DriverOptions collector() {
        std::string cues = "10001|-1|1;10003|20|0;10006|0|0;10008|25|0;10010|40|0;10011|50|0";
        for (const char* id : {"10002", "10004", "10005", "10007", "10009", "10012"})
            cues += std::string(";") + id + "|-1|0";
        return atHome({.prefs = {{"equipDatas", cues}}});
    }

    /// Something done, and the picture after it.
    double timed(const std::function<void()>& step) {
        return millisecondsOf([&] {
            step();
            driver_.draw();
        });
    }

    // Also used just to run some drawn frames, with the result dropped.
    double slowestOf(int frames) {
        double slowest = 0;
        while (frames-- > 0) slowest = std::max(slowest, timed([this] { driver_.frame(); }));
        return slowest;
    }

    const Screen& screen_;
    Driver driver_;
};

/// Without what the allocator only keeps for reuse.
double megabytesInUse() {
    malloc_trim(0);
    return residentMegabytes();
}

// The timed visit comes before the first memory reading, so what a screen loads once and keeps is
// not counted as growth. The growth is for all fifty visits together: 5 MB would be 0.1 MB a
// visit.
void screenCosts(benchmark::State& state, const Screen& screen) {
    constexpr int kVisits = 50;
    Visitor visitor(screen);
    for (auto _ : state) {
        state.counters["stall_ms"] = visitor.open();
        state.counters["median_ms"] = visitor.medianFrame();
        visitor.close();

        const double before = megabytesInUse();
        for (int visit = 0; visit < kVisits; ++visit) {
            visitor.openQuickly();
            visitor.close();
        }
        state.counters["growth_MB"] = megabytesInUse() - before;
    }
}

// Registers one benchmark for each row while the program's statics are initialised. It must stand
// below kScreens, because statics of one source file are initialised in the order of their
// definitions.
[[maybe_unused]] const bool kRegistered = [] {
    for (const Screen& screen : kScreens) {
        benchmark::RegisterBenchmark((std::string("screenCosts/") + screen.name).c_str(), screenCosts, screen)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
