/*
 * Drives the achievement screens by touch and checks the titles a player claims with points. Each
 * test launches at the home screen with stored prefs or sets progress directly, presses through
 * the screens, and compares the texts, the belongings and the red dot on the home button. The
 * helpers read the live screen stack, so what they return depends on what is open at that moment.
 */
#include "engine/ui/gauge.h"
#include "framework/tables/csv_loader.h"
#include "journeys/rewards_journey.h"

namespace {
using namespace KV::Scripts::module::Game;
using testing::ElementsAre;

struct Achievements : RewardsJourney {
    static const DesignationCSV& title(int level) {
        return CSVLoader::GetCSV<DesignationCSV>()[DesignationCSV::kFirstId + level];
    }
    static engine::ui::Group& view() { return *LayerManager::getInst().openScreens().back().screen->mainView; }
    // The home screen lies at the front of the stack, so the dot can be read while other screens
    // cover it.
    static bool homeShowsRedDot() {
        const auto& home = *LayerManager::getInst().openScreens().front().screen;
        return home.mainView->at<engine::ui::Group>("AchievementBtn").controller("c1").page() == 1;
    }
};

TEST_F(Achievements, TitlesAreClaimedOneByOneWhileThePointsLast) {
    // Three stars of the last achievement: just enough for two titles.
    launchAtHome(
        {.prefs = {{"achievement", "0|0|0|2|0|0|0|0|0|0|0|10"}, {"achievementStar", "0|0|0|0|0|0|0|0|0|0|0|3"}}});
    // The claims below need exactly this sum: one point less leaves the second title out of reach,
    // and more would spoil the "0/" checked after the loop.
    ASSERT_EQ(user().achievementPoint, title(0).integral + title(1).integral);
    EXPECT_TRUE(homeShowsRedDot());
    Belongings expected = belongings();

    press("LoginUI/AchievementBtn");
    for (int level = 0; level < 2; ++level) {
        EXPECT_EQ(textOf("AchievementUI/Type"), title(level).name);
        press("AchievementUI/awardBtn");
        expected = plus(expected, title(level).rewards);
        EXPECT_EQ(belongings(), expected);
        EXPECT_EQ(textOf("GetGiftUI/view/list/0/nameTxt"), "金币");
        // The gift popup has to go before the next press can reach the award button.
        EXPECT_THAT(dismissPopups(), ElementsAre("GetGiftUI"));
    }
    EXPECT_FALSE(widget("AchievementUI/awardBtn"));
    EXPECT_EQ(textOf("AchievementUI/barTxt"), "0/" + std::to_string(title(2).integral));
    EXPECT_FALSE(homeShowsRedDot());

    launch();
    player->wait(0.5);
    EXPECT_EQ(belongings(), expected);
    // Titles 0 and 1 are claimed, so the one now worked towards is number 2.
    EXPECT_EQ(textOf("LoginUI/reNameBtn/achieveName"), title(2).name);
    press("LoginUI/AchievementBtn");
    press("AchievementUI/seeBtn");
    EXPECT_EQ(textOf("SeeAwardUI/view/list/1/status"), "已领取");
    EXPECT_EQ(textOf("SeeAwardUI/view/list/2/status"), "未领取");
    press("SeeAwardUI/bg");

    // The one with stars comes first, and the others follow in their own order.
    EXPECT_EQ(textOf("AchievementUI/list/0/name"), "一杆清台");
    // Row 0 holds the last achievement, so row 4 is number 3 of the stored list, whose progress of
    // 2 gives "2/7".
    press("AchievementUI/list/4");
    EXPECT_EQ(textOf("DetailUI/view/level2/msg"), "累计签到7天");
    EXPECT_EQ(textOf("DetailUI/view/level2/num"), "2/7");
    press("DetailUI/bg");
    press("AchievementUI/backBtn");
    EXPECT_EQ(topScreen(), "LoginUI");
}

TEST_F(Achievements, ReachingTheLastTitleEndsTheClaimsAndTellsTheHomeScreen) {
    launchAtHome({.prefs = {{"achievementStar", "3|3|3|3|3|3|3|3|3|3|3|3"}, {"myLevel", 6}}});
    press("LoginUI/AchievementBtn");
    press("AchievementUI/awardBtn");
    dismissPopups();
    for (const char* gone : {"awardBtn", "n30", "giftList/0"})
        EXPECT_FALSE(widget(std::string("AchievementUI/") + gone));
    press("AchievementUI/backBtn");
    EXPECT_FALSE(homeShowsRedDot());
    EXPECT_EQ(textOf("LoginUI/reNameBtn/achieveName"), title(7).name);
}

TEST_F(Achievements, ANewStarFillsTheTitleBarUnlessItWaitsForAResultScreen) {
    launchAtHome();
    user().SetAchivementData(AchievementId::kBallsPotted, 50);
    EXPECT_EQ(topScreen(), "LoginUI");

    // This star opens the window at once, while the one before left the home screen on top.
    user().AddGold(2000, rewardFrom("a test"));
    EXPECT_EQ(view().at("name").text(), "财源滚滚");
    EXPECT_EQ(view().at<engine::ui::ProgressBar>("bar").value(), 50);
    EXPECT_FALSE(widget("AchievementWindow/barTxt"));
    player->wait(0.6);
    EXPECT_EQ(view().at<engine::ui::ProgressBar>("bar").value(), 100);
    EXPECT_EQ(textOf("AchievementWindow/barTxt"), "20/20");
    EXPECT_FALSE(widget("LoginUI/AchievementBtn")->tappable);
    EXPECT_THAT(dismissPopups(), ElementsAre("AchievementWindow"));
    EXPECT_TRUE(homeShowsRedDot());
}

}  // namespace
