// A match against the computer, from the home screen to the rematch.
#include "engine/scene/scene.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/tables/csv_loader.h"
#include "journeys/journey.h"
#include "journeys/table_touches.h"
#include "modes/versus/pve_rule_ui.h"
#include "modes/versus/pvp_result_ui.h"
#include "modes/versus/versus_entry.h"

using namespace engine;
using namespace KV::Scripts::module::Game;
using namespace playtest;
using testing::ElementsAre;

namespace {

// Each expected amount of gold below is this sum plus a number of prizes, so a payment made twice
// or left out shows at once.
constexpr int kPurse = 1000;

// Journeys on a player who starts with kPurse gold and a chosen rung, given through the
// preferences before the game is launched. Checks read both the widgets and UserData, so a label
// that differs from the stored value is noticed.
class Versus : public Journey {
protected:
    void launchOnRung(int rung, const std::string& channel = "common") {
        launch({.settings = {.channel = channel},
                .prefs = {
                    {"gold", kPurse}, {"AILevel", rung}, {"myName", "追风小杆"}, {"guideStatus", "1|1|1|1|1|1|1|1"}}});
        settle(*player);
        closePopupsOver("LoginUI");
    }

    static UserData& user() { return UserData::GetInstance(); }
    static int prize() { return CSVLoader::GetCSV<GlobalCSV>()[1].value; }
    // The list counts from zero while ids start at kFirstId, so kFirstId itself reads entry 0.
    static int counted(int id) { return user().achievementList.at(id - AchievementCSV::kFirstId); }

    /// Waits out the click guard first.
    void press(std::string_view path) {
        player->wait(0.6);
        player->tap(path);
    }

    static void closeAllScreens() {
        for (const auto& open : LayerManager::getInst().openScreens()) {
            if (open.screen) open.screen->dispose();
        }
    }

    /// A sign-in or an achievement's new star may have come up.
    static void closePopupsOver(std::string_view screen) {
        // The loop below ends only when the named screen is on top, so it must be known to be open
        // first. A failed assertion leaves this helper alone, and the test goes on.
        ASSERT_THAT(openScreenNames(), testing::Contains(screen));
        while (openScreenNames().back() != screen) LayerManager::getInst().openScreens().back().screen->dispose();
    }

    // Opens the result without playing a match. The old screens go first, so a result may be shown
    // several times in one test.
    void showResult(TURN winner) {
        closeAllScreens();
        openScreen<PVPResultUI>(table().main, winner);
        closePopupsOver("PVPResultUI");
    }

    /// From the home screen through a break that pots, so that the computer never comes to the table.
    void breakOff() {
        press("LoginUI/eightBallBtn");
        player->wait(0.5);
        EXPECT_EQ(widget("PVPBeginUI/playerName").value().text, LevelStaticData::get().playerName);
        settle(*player);
        ASSERT_THAT(openScreenNames(), ElementsAre("GameUI"));
        press("Canvas/AllParent/InGame/OkBtn/Btn");
        potByTouch(*player, 1);
    }

    void expectFreshMatch() {
        settle(*player);
        EXPECT_THAT(openScreenNames(), ElementsAre("GameUI"));
        // Fifteen object balls and the cue ball, so nothing potted in the last match is carried
        // over.
        EXPECT_EQ(ballsOnTable().size(), 16u);
        EXPECT_FLOAT_EQ(Scene::get().ambientLight.r, 0.68f);
    }
};

TEST_F(Versus, AWinByTouchPaysOnceClimbsTheLadderAndLeadsToARematch) {
    launchOnRung(1);
    breakOff();
    // Ball 1 fell in breakOff, so the player clears the table in a single visit, which the
    // one-visit achievement counts.
    for (int ball = 2; ball <= match::kEight; ++ball) potByTouch(*player, ball);
    player->wait(1);
    closePopupsOver("PVPResultUI");

    // The win is not yet on the label: it still shows the old purse, and the prize is looked for
    // once the versus screen comes up.
    EXPECT_EQ(widget("PVPResultUI/view/goldCom/gold").value().text, std::to_string(kPurse));
    EXPECT_EQ(user().AILevel, 2);
    EXPECT_EQ(counted(AchievementId::kOneVisitMatches), 1);

    // Every button is hammered all through the coins' flight and the versus screen.
    press("PVPResultUI/continueBtn");
    // The centres are read while the result screen is surely open. The taps then go to places
    // rather than names, so they still land somewhere after the screen has changed.
    std::vector<Vec2> buttons;
    for (const char* name : {"continueBtn", "backBtn", "adBtn"})
        buttons.push_back(widget(std::string("PVPResultUI/") + name).value().rect.centre());
    int presentations = 0;
    for (size_t tap = 0; openScreenNames().back() != "GameUI"; ++tap) {
        // Bounds the loop, so a rematch that never comes fails the test instead of hanging it.
        ASSERT_LT(tap, 100u);
        const bool presenting = openScreenNames().back() == "PVPBeginUI";
        tapAt(*player, buttons[tap % buttons.size()]);
        // Counts only the tap during which the versus screen came up: it was not on top before and
        // is now. Taps made while it stays up add nothing.
        if (presenting || openScreenNames().back() != "PVPBeginUI") continue;
        ++presentations;
        EXPECT_EQ(widget("PVPResultUI/view/goldCom/gold").value().text, std::to_string(kPurse + prize()));
    }
    EXPECT_EQ(presentations, 1);
    expectFreshMatch();
    EXPECT_EQ(LevelStaticData::get().AIPer, CSVLoader::GetCSV<PVPAICSV>()[2].probability);

    // No preferences are handed over this time, so these values must come from what the first run
    // stored.
    launch();
    settle(*player);
    EXPECT_EQ(user().gold, kPurse + prize());
    EXPECT_EQ(user().AILevel, 2);
    EXPECT_EQ(counted(AchievementId::kVersusMatches), 1);
}

TEST_F(Versus, AnEarlyEightLosesARungAndPaysNothing) {
    launchOnRung(3);
    breakOff();
    potByTouch(*player, match::kEight);
    press("BackStepUI/bg");
    player->wait(1);
    closePopupsOver("PVPResultUI");

    // Rung 3 falls to 2, and the purse stays as it was.
    EXPECT_EQ(user().gold, kPurse);
    EXPECT_EQ(user().AILevel, 2);
    EXPECT_EQ(counted(AchievementId::kVersusWins), 0);
    EXPECT_FALSE(widget("PVPResultUI/adBtn"));
    press("PVPResultUI/continueBtn");
    expectFreshMatch();
}

TEST_F(Versus, OnlyAWatchedVideoDoublesTheWin) {
    launchOnRung(1, "vivo");
    showResult(PLAYER_1);
    press("PVPResultUI/adBtn");
    press("Desktop/card/skip");
    player->frame();
    // The plain win was paid when the result was shown, and the skipped video adds nothing to it.
    EXPECT_EQ(user().gold, kPurse + prize());

    press("PVPResultUI/adBtn");
    press("Desktop/card/finish");
    player->frame();
    EXPECT_EQ(user().gold, kPurse + 2 * prize());
    EXPECT_EQ(widget("PVPResultUI/view/award/gold").value().text, fmt::format("{0}+{0}", prize()));
    EXPECT_FALSE(widget("PVPResultUI/adBtn"));
    press("PVPResultUI/backBtn");
    EXPECT_THAT(openScreenNames(),
                testing::AllOf(testing::Contains("LoginUI"), testing::Not(testing::Contains("PVPResultUI"))));
}

TEST_F(Versus, TheStreakAchievementIsTheLongestRunOfWins) {
    launchOnRung(1);
    // Two wins make a run of 2, the loss ends it, and the next two wins only equal it, so the
    // longest stays 2. The third win in a row makes it 3 and brings the star.
    const struct {
        TURN winner;
        int longest, stars;
    } results[] = {{PLAYER_1, 1, 0}, {PLAYER_1, 2, 0}, {PLAYER_2, 2, 0},
                   {PLAYER_1, 2, 0}, {PLAYER_1, 2, 0}, {PLAYER_1, 3, 1}};
    for (const auto& [winner, longest, stars] : results) {
        showResult(winner);
        EXPECT_EQ(counted(AchievementId::kWinStreak), longest);
        EXPECT_EQ(user().achievementStarList.at(AchievementId::kWinStreak - AchievementCSV::kFirstId), stars);
    }
}

TEST_F(Versus, AskingTwiceStartsOneMatch) {
    launchOnRung(1);
    closeAllScreens();
    // No frame passes between the two calls, so the second comes while the first is still under
    // way.
    for (int asked = 0; asked < 2; ++asked) enterVersus(table().main, nullptr);
    EXPECT_THAT(openScreenNames(), ElementsAre("PVPBeginUI"));
    expectFreshMatch();
}

TEST_F(Versus, TheRulesStopAtTheirEndsAndMakeWayForALostLevel) {
    launchOnRung(1);
    breakOff();
    press("GameUI/ruleBtn");
    const auto& view = LayerManager::getInst().openScreens().back().screen->mainView->at<ui::Group>("view");
    press("PVPRuleUI/view/preBtn");
    EXPECT_EQ(view.controller("c1").page(), 0);
    const int pages = view.controller("c1").pageCount();
    // One press more than is needed to reach the last page: with three pages the presses lead to
    // 1, 2 and again 2.
    for (int turn = 0; turn < pages; ++turn) press("PVPRuleUI/view/nextBtn");
    EXPECT_EQ(view.controller("c1").page(), pages - 1);
    // The second controller has to follow the first, page for page.
    EXPECT_EQ(view.controller("c2").page(), pages - 1);
    press("PVPRuleUI/bg");

    openScreen<PVERuleUI>();
    EventManager::GetInstance().DispatchEvent("RuleUIDipose");
    EXPECT_THAT(openScreenNames(), ElementsAre("GameUI"));
}

}  // namespace
