/*
 * Claims the daily sign-in rewards by touch, with the clock set at launch, and compares everything
 * the player owns with what the tables promise. A first week of seven claims is followed by a week
 * that repeats, each with its own panel. Most tests take the panel's path from openPanel, press
 * its buttons and answer the popups before they compare. The last one calls the sign-in objects
 * directly, to make claims that the panel would not offer.
 */
#include "framework/tables/csv_loader.h"
#include "journeys/rewards_journey.h"
#include "screens/sign_in/sign_in_vo.h"

namespace {
using namespace KV::Scripts::module::Game;
using testing::Contains;

// Noon leaves twelve hours to midnight UTC on both sides, so the launches a minute later stay on
// the same day.
constexpr std::int64_t kDay = std::int64_t{24} * 3600, kFirstNoon = 20'000 * kDay + kDay / 2;
constexpr const char* kVideoGold = "1|200";

struct SignIn : RewardsJourney {
    /// The panel may have opened by itself.
    std::string openPanel() {
        // Without this wait a panel that is about to open by itself would be missed, and the press
        // would go to a covered button.
        player->wait(0.6);
        if (topScreen() == "LoginUI") press("LoginUI/sign");
        return topScreen() + "/mainView/";
    }
};

TEST_F(SignIn, FifteenDaysRunThroughTheFirstWeekAndTheRepeatingOne) {
    launchAtHome({.now = kFirstNoon});
    Belongings expected = belongings();
    for (int claim = 0; claim < 15; ++claim) {
        SCOPED_TRACE(claim);
        // A skipped day skips no reward.
        const std::int64_t today = kFirstNoon + (claim + claim / 4) * kDay;
        // Every fourth claim is followed by a missed day: claim 3 falls on day 3, but claim 4 on
        // day 5.
        launch({.now = today});
        const std::string panel = openPanel();
        const bool firstWeek = claim < 7;
        ASSERT_EQ(topScreen(), firstWeek ? "DisposableUI" : "CirculateUI");

        // The rows run from 101 to 107. Claim 6 reads 107, claim 7 starts the repeating week at
        // 101, and claim 14 starts it once more.
        const int day = 101 + claim % 7;
        const std::string rewards = firstWeek ? CSVLoader::GetCSV<DisposableSignCSV>()[day].rewards
                                              : CSVLoader::GetCSV<CirculateSignCSV>()[day].rewards;
        const bool withVideo = claim % 2 == 0;
        if (!withVideo) press(panel + "toggle");
        press(panel + "receive");
        expected = plus(plus(expected, rewards), withVideo ? kVideoGold : "");
        const bool cueDay = claim == 6;
        // Times takes the bool as 1 or 0: one gift popup on an ordinary day, and none on claim 6,
        // whose reward is a cue.
        EXPECT_THAT(dismissPopups(), Contains("GetGiftUI").Times(!cueDay));
        EXPECT_FALSE(widget(panel + "receive")->tappable);
        press(panel + "close");
        EXPECT_FALSE(widget("LoginUI/redPoint"));

        // A minute later, after a relaunch, the same panel must give nothing more for that day.
        launch({.now = today + 60});
        EXPECT_EQ(openPanel(), panel);
        press(panel + "receive");
        ASSERT_EQ(belongings(), expected);
    }
    EXPECT_EQ(user().achievementList[AchievementId::kSignIns - AchievementCSV::kFirstId], 15);
}

TEST_F(SignIn, AClaimOfflineOrOnAWrongDateIsRefused) {
    launchAtHome({.now = kFirstNoon});
    const Belongings before = belongings();
    const std::string panel = openPanel();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"network off", "请连接网络后再尝试领取", "network on"}, {"days 1", "本地时间错误，无法领取", "days -1"}};
    // Each case undoes its own damage, so the next one and the final claim start from a working
    // network and the right date.
    for (const auto& [spoil, tip, mend] : cases) {
        ask(spoil);
        press(panel + "receive");
        EXPECT_EQ(textOf("TipsUI/ui/n0"), tip);
        EXPECT_EQ(belongings(), before);
        ask(mend);
        player->wait(3);
    }
    press(panel + "receive");
    EXPECT_NE(belongings(), before);
}

TEST_F(SignIn, TheVideosGoldArrivesAfterThePanelHasClosed) {
    launchAtHome({.settings = {.channel = "vivo"}});
    press(openPanel() + "receive");
    // The day's reward is credited before the video ends, and only the video's gold is still to
    // come.
    const Belongings claimed = belongings();
    EXPECT_GT(claimed.at(ItemId::kGold), 0);
    while (topScreen() != "LoginUI") closeTopScreen();
    player->wait(5);
    press("Desktop/card/finish");
    EXPECT_EQ(belongings(), plus(claimed, kVideoGold));
}

TEST_F(SignIn, AClockThatWasFarAheadHoldsBackOnlyTheDayThatItIsPutBackOn) {
    const auto start = [&](std::int64_t now) {
        launch({.now = now});
        const std::string panel = openPanel();
        const bool claimable = widget(panel + "receive")->tappable;
        press(panel + "receive");
        dismissPopups();
        while (topScreen() != "LoginUI") closeTopScreen();
        // One of the day's gifts, spent.
        const int giftsBefore = user().adGiftCount;
        press("LoginUI/giftBtn");
        press("ADGiftUI/view/btn");
        dismissPopups();
        press("ADGiftUI/bg");
        // Spending a gift marks the day: a later start on the same day finds one fewer, while a
        // new day finds the full number.
        EXPECT_EQ(user().adGiftCount, giftsBefore - 1);
        return std::pair(claimable, giftsBefore);
    };
    launchAtHome({.now = kFirstNoon});
    using Day = std::pair<bool, int>;
    EXPECT_EQ(start(kFirstNoon), Day(true, UserData::kGiftsADay));
    EXPECT_EQ(start(kFirstNoon + 4000 * kDay), Day(true, UserData::kGiftsADay)) << "a day far ahead";
    // The far day's claim and spent gift still count here, so nothing is refilled when the clock
    // goes back.
    EXPECT_EQ(start(kFirstNoon + 60), Day(false, UserData::kGiftsADay - 1)) << "back on the real day";
    EXPECT_EQ(start(kFirstNoon + kDay), Day(true, UserData::kGiftsADay)) << "the next real day";
    // Three of the four starts could claim, and the one back on the real day added nothing.
    EXPECT_EQ(engine::Prefs::get().getInt("DISPOSABLE"), 3);
}

TEST_F(SignIn, ASavedDayBeforeTheWeekReadsAsItsFirst) {
    launchAtHome({.prefs = {{"DISPOSABLE", -1}}});
    const Belongings before = belongings();
    const std::string panel = openPanel();
    ASSERT_EQ(topScreen(), "DisposableUI");
    // Opening the panel reads -1 as the first day but does not rewrite it. The claim then saves 1,
    // not 0.
    EXPECT_EQ(engine::Prefs::get().getInt("DISPOSABLE"), -1);
    press(panel + "receive");
    dismissPopups();
    EXPECT_EQ(belongings(), plus(plus(before, CSVLoader::GetCSV<DisposableSignCSV>()[101].rewards), kVideoGold));
    EXPECT_EQ(engine::Prefs::get().getInt("DISPOSABLE"), 1);
}

TEST_F(SignIn, ASecondClaimInADayOrOneBeyondTheWeekDoesNothing) {
    launchAtHome({.prefs = {{"DISPOSABLE", 7}}});
    CirculateVo repeating;
    // This uses up the day's claim. Below, the repeating week is refused for the day, and the
    // first week because all seven of its days are taken.
    repeating.ReceiveItem(false, {});
    const Belongings claimed = belongings();

    DisposableVo finished;
    for (SignInVo* week : std::initializer_list<SignInVo*>{&repeating, &finished}) {
        const int index = week->GetRewardIndex();
        week->ReceiveItem(true, [] { ADD_FAILURE() << "claimed"; });
        // A callback that is put off to the next frame would still be caught here.
        player->frame();
        EXPECT_EQ(week->GetRewardIndex(), index);
    }
    EXPECT_EQ(belongings(), claimed);
}

}  // namespace
