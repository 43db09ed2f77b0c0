/*
 * Drives the life of a screen from construction through its ready handler to disposal, on small
 * packages made for the tests. A Sheet builds its view through createUIAsync, LayerManager keeps
 * the list of open screens and the layer that holds their views, and timers and listeners are tied
 * to the screen that owns them. Tests move time on by hand with frame and run, so what happens at
 * once and what waits for a later tick can be told apart.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/timers.h"
#include "engine/ui/stage.h"
#include "framework/resources/ui_package_loader.h"
#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"
#include "framework/sound/sound_manager.h"
#include "support/failure.h"
#include "support/test_engine.h"
#include "support/test_package.h"

using namespace engine;
using KV::Scripts::module::Game::TipsUI;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A screen whose ready handler the test supplies.
class Sheet : public BaseSprite {
public:
    // The handler is copied into the callback because a delayed screen calls it after the
    // constructor has returned, when the reference parameter may no longer be valid.
    explicit Sheet(
        const std::function<void(Sheet&)>& ready = [](Sheet&) {}, ScreenOptions options = {}) {
        createUIAsync(
            "Fixture", "Sheet", [=, this] { ready(*this); }, options);
    }
    void AddEvents() override { listening = true; }
    void RemoveEvents() override { listening = false; }
    void count() { ++counted; }

    bool listening = false;
    int counted = 0;
};

class Screens : public testing::Test, public TestEngine {
protected:
    Screens() {
        downloadPackage("Fixture", R"(<group name="Sheet" size="9 9"><button name="btn" size="300 300"/></group>)");
        // The text "designed" is what a tip falls back to, and the two seconds of the t0
        // transition are the basis of the timings in the tip test.
        downloadPackage("CommonUI", R"(<group name="TipsUI"><group name="ui"><text name="n0" text="designed"/>
            <transition name="t0"><track><key t="0" alpha="1"/><key t="2" alpha="0"/></track></transition>
            </group></group>)");
    }
    // Makes a logged exception fail whichever test it happened in, even if that test's own checks
    // passed.
    ~Screens() override { EXPECT_EQ(Log::get().exceptionCount(), 0); }

    static std::vector<std::string> open() {
        std::vector<std::string> names;
        for (const auto& each : LayerManager::getInst().openScreens()) names.push_back(each.className);
        return names;
    }
    static int views() { return LayerManager::getInst().getLayer("Sprite").childCount(); }
};

// The value of counted tells when the handler ran. The first sheet records 0, since its handler
// runs inside the constructor, before the assignment. The delayed one records 2, as the assignment
// comes before its tick. The third is disposed before its tick and records nothing. A -1 would
// mean that the handler ran before AddEvents.
TEST_F(Screens, GetReadyInTheConstructorOrATickLater) {
    std::vector<int> seen;
    const auto ready = [&](Sheet& sheet) { seen.push_back(sheet.listening ? sheet.counted : -1); };
    openScreen<Sheet>(ready).counted = 1;
    openScreen<Sheet>(ready, ScreenOptions{.isDelay = true}).counted = 2;
    openScreen<Sheet>(ready, ScreenOptions{.isDelay = true}).dispose();
    EXPECT_THAT(seen, ElementsAre(0));
    run(0.1);
    EXPECT_THAT(seen, ElementsAre(0, 2));
}

// The tip opens while the sheet's constructor is still running, yet the sheet must come first in
// the list, as its view lies below.
TEST_F(Screens, StandInTheOrderOfTheirViewsAndFollowTheScreensSize) {
    Sheet& sheet = openScreen<Sheet>([](Sheet&) { openScreen<TipsUI>("opened while the sheet was being built"); });
    EXPECT_THAT(open(), ElementsAre("Sheet", "TipsUI"));
    Device::get().screenSize = {800, 600};
    frame();
    // The view keeps a height of 1080 and follows the screen's proportions: 1080 * 800 / 600 =
    // 1440.
    EXPECT_EQ(sheet.mainView->size(), Vec2(1440, 1080));
}

// Disposal takes the screen off the list and empties its handles at once, but the object and its
// view last until the end of the frame. That is why code still running in the screen may go on
// using mainView after dispose, and why a second dispose does no harm.
TEST_F(Screens, MayCloseTwiceOrWhileBeingBuiltAndStillTouchTheirView) {
    Sheet& sheet = openScreen<Sheet>([](Sheet& self) {
        self.dispose();
        self.mainView->at("btn").visible = false;
        self.doFrame([] { ADD_FAILURE() << "a closed screen's timer ran"; });
    });
    sheet.dispose();
    sheet.mainView->at("btn").visible = true;
    EXPECT_FALSE(sheet.listening);
    EXPECT_FALSE(Handle<Sheet>(&sheet));
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_EQ(views(), 0);

    // The life token is taken beforehand because it outlives the sheet. After the frame the sheet
    // is freed, and the reference to it must not be used.
    const auto life = sheet.life();
    frame();
    EXPECT_EQ(*life, Life::Freed);
}

// The handler starts a timer and then fails on a missing child, so the constructor never
// completes. The frame that follows gives the timer its chance to run, which would fail the test.
TEST_F(Screens, OneThatFailsToBuildLeavesNothingBehind) {
    const auto fail = [](Sheet& self) {
        self.doFrame([] { ADD_FAILURE() << "the timer of a screen that never opened ran"; });
        self.mainView->at("misspelt");
    };
    EXPECT_THAT(fatalMessageOf([&] { openScreen<Sheet>(fail); }), HasSubstr("misspelt"));
    EXPECT_EQ(views(), 0);
    frame();
    EXPECT_THAT(fatalMessageOf([] { UIPackageLoader::AddPackage("Nowhere"); }), HasSubstr("nowhere_res.bundle"));
}

// Two callbacks with the same object and method count as equal, so the loop of 0.5 replaces the
// one of 0.1 and ticks twice in a second. The three lambdas are not equal, so each keeps its own
// timer and runs twice, adding 10 each time: 2 + 3 * 2 * 10 = 62. A time scale of 0 does not hold
// any of them back.
TEST_F(Screens, TimersRunOnRealTimeAndOnlyEqualOnesRestart) {
    Clock::get().timeScale = 0;
    Sheet& sheet = openScreen<Sheet>();
    sheet.doLoop(0.1, {&sheet, &Sheet::count});
    sheet.doLoop(0.5, {&sheet, &Sheet::count});
    for (int cell = 0; cell < 3; ++cell) sheet.doNum(0.1, 2, {&sheet, [&] { sheet.counted += 10; }});
    run(1);
    EXPECT_EQ(sheet.counted, 62);
    sheet.clearTimer({&sheet, &Sheet::count});
    run(1);
    EXPECT_EQ(sheet.counted, 62);
}

// Ownership comes either from the screen's own doOnce or from naming the screen in the callback.
// The only callback left is the one that names no owner, which must still run.
TEST_F(Screens, WhatAFreedScreenOwnedIsDropped) {
    std::vector<std::string> called;
    Sheet& sheet = openScreen<Sheet>();
    EventManager::GetInstance().AddEventListener("news", {&sheet, [&] { called.push_back("listener"); }});
    sheet.doOnce(0.5, [&] { called.push_back("screen's timer"); });
    UiTimers::get().once(0.5, {&sheet, [&] { called.push_back("owned timer"); }});
    UiTimers::get().once(0.5, [&] { called.push_back("free timer"); });
    sheet.dispose();
    run(1);
    EventManager::GetInstance().DispatchEvent("news");
    EXPECT_THAT(called, ElementsAre("free timer"));
}

// The event's argument is true for muted. The first tap falls in the muted stretch and leaves no
// sound, so the single "norbtn" belongs to the second tap.
TEST_F(Screens, SoundWhenOpenedClickedAndClosedUnlessMuted) {
    std::vector<std::string> heard;
    Audio::get().onPlay.add([&](const Sound& sound) { heard.push_back(sound.clip->name()); });
    const auto mute = [](bool muted) { EventManager::GetInstance().DispatchEvent(EventSet::SOUND_EFFECT, muted); };
    const auto tap = [&] {
        touch(TouchPhase::Began, {50, 50});
        touch(TouchPhase::Ended, {50, 50});
    };
    SoundManager::Instance();
    frame();
    Sheet& sheet = openScreen<Sheet>();
    mute(true);
    tap();
    mute(false);
    tap();
    sheet.dispose();
    EXPECT_THAT(heard, ElementsAre("popup", "norbtn", "popdown"));
}

// The first tip opens at 0 s and the second at 1 s. At 2.5 s the first has passed its two seconds
// and is gone while the second is still fading, and at 3.5 s both are closed. An empty text leaves
// the layout's own text in place.
TEST_F(Screens, ATipShowsItsTextOrTheLayoutsAndClosesItself) {
    EXPECT_EQ(openScreen<TipsUI>("支付失败").mainView->at("ui/n0").text(), "支付失败");
    run(1);
    EXPECT_EQ(openScreen<TipsUI>("").mainView->at("ui/n0").text(), "designed");
    run(1.5);
    EXPECT_THAT(open(), ElementsAre("TipsUI"));
    run(1);
    EXPECT_THAT(open(), IsEmpty());
}

}  // namespace
