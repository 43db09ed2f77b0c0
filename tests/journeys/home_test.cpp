/*
 * Checks the home screen and what its buttons lead to, by launching the game with chosen saved
 * values, channel, clock or window size and then reading widgets, open screens and saved data. A
 * second launch within a test shows what was kept, or starts from other saved values. Most steps
 * depend on which screen is on top, so the order of presses matters.
 */
#include "engine/ui/image.h"
#include "engine/ui/package.h"
#include "framework/screen/layer_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/tables/csv_loader.h"
#include "journeys/hub_journey.h"
#include "playtest/table_play.h"

using namespace engine;
using namespace KV::Scripts::module::Game;
using playtest::openScreenNames;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class Home : public HubJourney {
protected:
    // Compares the picture on the switch's face with the one for "on", so it tells what the player
    // sees and not what is stored. The settings screen must be on top.
    static bool looksOn(const std::string& name) {
        const auto& view = *LayerManager::getInst().openScreens().back().screen->mainView;
        return view.at<ui::Image>("view/" + name + "/face").picture() ==
               ui::Packages::get().picture("CommonUI", "switch-on");
    }
};

TEST_F(Home, ANewPlayerStartsInTheFirstLevelAndIsCountedOnceADay) {
    for (int run = 1; run <= 2; ++run) {
        // The same fixed time for both runs keeps them on one day. The count of runs goes from 1
        // to 2 while the count of people stays at 1, which needs the first run's mark to outlive
        // the restart.
        launch({.now = 1'800'000'000});
        EXPECT_THAT(openScreenNames(), Not(Contains("LoginUI")));
        EXPECT_EQ(playtest::table().series.levelInfo->LevelID, 1);
        EXPECT_EQ(timesReported("pve_Number", 1), run);
        EXPECT_EQ(timesReported("pve_People", 1), 1);
    }
}

TEST_F(Home, FollowsThePlayersMoneyAndRedDots) {
    launchAtHome({.prefs = {{"gold", 700}, {"diamond", 8}}});
    // Added while the home screen is open, so the label has to follow from 700 to 750 without the
    // screen being built again.
    user().AddGold(50, rewardFrom("a test"));
    EXPECT_EQ(textAt("LoginUI/goldBtn/gold"), "750");
    EXPECT_EQ(textAt("LoginUI/diamBtn/diamond"), "8");
    EXPECT_FALSE(widget("LoginUI/redPoint"));
    EXPECT_TRUE(widget("LoginUI/giftBtn/redPoint"));

    launchAtHome({.prefs = {{"adGiftCount", 0}, {"signRedPoint", 1}}});
    EXPECT_FALSE(widget("LoginUI/giftBtn/redPoint"));
    EXPECT_TRUE(widget("LoginUI/redPoint"));
}

TEST_F(Home, TheTitlesDotShowsOnlyWhileATitleCanBeClaimed) {
    // Twelve progress values, matched by the twelve star counts below, so that progress does not
    // hold back a claim and the title held decides alone.
    constexpr const char* kAllDone = "99999|9999999|99999|99999|99999|99999|99999|99999|99999|99999|99999|99999";
    launchAtHome();
    EXPECT_FALSE(widget("LoginUI/AchievementBtn/redPoint"));

    const int last = CSVLoader::GetCSV<DesignationCSV>().size() - 1;
    // Titles count from 0 and their IDs from kFirstId. With 10 titles, a player at 8 can still
    // claim number 9 and sees the dot, while a player at 9 has none left.
    for (const int title : {last - 1, last}) {
        launchAtHome(
            {.prefs = {{"achievement", kAllDone}, {"achievementStar", "3|3|3|3|3|3|3|3|3|3|3|3"}, {"myLevel", title}}});
        EXPECT_EQ(widget("LoginUI/AchievementBtn/redPoint").has_value(), title != last);
        EXPECT_EQ(textAt("LoginUI/reNameBtn/achieveName"),
                  CSVLoader::GetCSV<DesignationCSV>()[DesignationCSV::kFirstId + title].name);
    }
}

TEST_F(Home, NoButtonLeavesTheScreenOrLiesOnAnother) {
    // Two channels add a button of their own, in the same place.
    for (const auto& [channel, count] : {std::pair("common", 12), std::pair("vivo", 13)}) {
        for (const int width : {960, 1152, 1280, 1680}) {
            launchAtHome({.settings = {.channel = channel}, .size = {width, 720}});
            std::vector<playtest::WidgetInfo> buttons = playtest::visibleWidgets();
            std::erase_if(buttons, [](const auto& each) { return !each.tappable; });
            // Without a fixed count, a screen that shows too few buttons would pass the checks
            // below with little or nothing to compare.
            ASSERT_EQ(buttons.size(), count) << channel << " " << width;
            for (const auto& button : buttons) {
                const Rect screen{{0, 0}, {width, 720}};
                EXPECT_TRUE(screen.contains(button.rect.origin) && screen.contains(button.rect.end())) << button.path;
                for (const auto& other : buttons) {
                    // The overlap of two rectangles, negative or zero on an axis where they are
                    // apart or just touch. Spans 0 to 100 and 100 to 180 give 100 - 100 = 0, which
                    // is allowed. A button overlaps itself, hence the comparison of addresses.
                    const Vec2 shared =
                        glm::min(button.rect.end(), other.rect.end()) - glm::max(button.rect.origin, other.rect.origin);
                    EXPECT_EQ(shared.x > 0 && shared.y > 0, &button == &other) << button.path << " " << other.path;
                }
            }
        }
    }
}

TEST_F(Home, OffersFeedbackOnVivoAndMoreGamesOnOppoEachTimeItIsBuilt) {
    launchAtHome({.settings = {.channel = "vivo"}});
    EXPECT_FALSE(widget("LoginUI/moreGameBtn"));
    // The second visit meets a home screen built anew, where the button has to be present and work
    // again, and the panel has to start closed.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_FALSE(widget("LoginUI/feedbackPanel"));
        press("LoginUI/feedbackBtn");
        EXPECT_TRUE(widget("LoginUI/feedbackPanel/view/okBtn"));
        press("LoginUI/feedbackPanel/view/okBtn");
        EXPECT_FALSE(widget("LoginUI/feedbackPanel"));
        // A new home screen, by way of the level map.
        press("LoginUI/LevelBtn");
        press("EnterLevelUI/backBtn");
        ASSERT_THAT(openScreenNames(), ElementsAre("LoginUI"));
    }

    launchAtHome({.settings = {.channel = "oppo"}});
    EXPECT_FALSE(widget("LoginUI/feedbackBtn"));
    press("LoginUI/moreGameBtn");
    EXPECT_TRUE(widget("Desktop/card/close"));
}

TEST_F(Home, VersusAsksForANicknameAndKeepsItAsTyped) {
    launchAtHome({.prefs = {{"myName", ""}}});
    press("LoginUI/eightBallBtn");
    // Confirming an empty name must leave the dialog open.
    press("NameUI/btn");
    ASSERT_THAT(openScreenNames(), ElementsAre("LoginUI", "NameUI"));

    press("NameUI/randomBtn");
    std::string name = textAt("NameUI/txt");
    EXPECT_NE(name, "");
    const Rect room = widget("LoginUI/reNameBtn/name").value().rect;
    // Holds outer spaces, markup, a format placeholder, characters beyond ASCII and a very long
    // run of letters. Each could be trimmed, interpreted, mangled or cut on the way to the label
    // and the saved name.
    const std::string typed = " [color=#F00]<b>{0}\U0001F3B1\u0E01" + std::string(300, 'W') + " ";
    press("NameUI/txt");
    player->type(typed);
    press("NameUI/btn");
    // Typing adds to the random name already in the field and does not replace it.
    name += typed;
    EXPECT_THAT(openScreenNames(), ElementsAre("LoginUI"));
    EXPECT_EQ(textAt("LoginUI/reNameBtn/name"), name);
    // The long name must not stretch the label beyond the size it had before.
    EXPECT_EQ(widget("LoginUI/reNameBtn/name").value().rect.size, room.size);
    EXPECT_EQ(Prefs::get().getString("myName"), name);

    // With a name saved, the same button now goes on to the game without asking.
    press("LoginUI/eightBallBtn");
    player->wait(1);
    EXPECT_THAT(openScreenNames(), ElementsAre("GameUI"));
}

TEST_F(Home, VersusTracesThePlayersLevelOnceTheCueIsSeenTo) {
    launchAtHome({.prefs = {{"equipDatas", "10001|-1|1;10006|0|0"}}});
    // A level that is easy to recognise in the log. Contains compares whole lines, so a line that
    // merely includes 23 would not match.
    user().level = 23;
    std::vector<std::string> traces;
    Log::get().onLine.add([&traces](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) traces.emplace_back(line);
    });

    press("LoginUI/eightBallBtn");
    ASSERT_EQ(openScreenNames().back(), "RepairUI");
    // Nothing is traced while the repair screen waits for an answer; closing it lets the start of
    // the match go on.
    EXPECT_THAT(traces, Not(Contains("23")));
    press("RepairUI/ui/closeBtn");
    EXPECT_THAT(traces, Contains("23"));
    EXPECT_EQ(openScreenNames().back(), "AdLongLineUI");
}

TEST_F(Home, SwitchesLookOnWhenTheThingIsOnAndTakeEveryTap) {
    launchAtHome();
    // Still within the click guard's half second.
    player->tap("LoginUI/setBtn");
    player->wait(0.3);
    EXPECT_FALSE(widget("SettingUI/view/exitBtn"));
    EXPECT_THAT((std::array{looksOn("music"), looksOn("sound"), looksOn("shake")}), ElementsAre(true, true, false));

    // Sound is tapped once and goes off, music twice and ends up on again, shake once and goes on.
    // The taps follow each other without a pause, so a switch that dropped quick taps would leave
    // music off.
    for (const char* name : {"sound", "music", "music", "shake"}) player->tap(std::string("SettingUI/view/") + name);
    // True goes with the sound switch being off, like the stored 1 below.
    EXPECT_TRUE(SoundManager::Instance().GetSoundStatus());
    player->tap("SettingUI/view/closeBtn");
    EXPECT_THAT(openScreenNames(), ElementsAre("LoginUI"));

    launchAtHome();
    press("LoginUI/setBtn");
    // The stored values run in opposite directions: for music and sound 0 means on and 1 means
    // off, while for shake 1 means on. That is why 0, 1, 1 must look like on, off, on after the
    // restart.
    EXPECT_THAT((std::array{user().music, user().sound, user().shake}), ElementsAre(0, 1, 1));
    EXPECT_THAT((std::array{looksOn("music"), looksOn("sound"), looksOn("shake")}), ElementsAre(true, false, true));
}

}  // namespace
