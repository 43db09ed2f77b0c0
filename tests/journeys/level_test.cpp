// A level's goal and budget, its end, and the result screens.
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "journeys/level_journey.h"
#include "modes/level/level_title.h"
#include "modes/results/gold_level_ui.h"

using namespace testing;
using playtest::openScreenNames;

namespace {

/// A chapter's saved stars: so many levels won, and perhaps one more unlocked.
std::string starsOf(int won, bool oneMore) {
    // Levels are joined by "|", a won one as 2 stars and an unlocked one as 0. For example, 2 won
    // and one more gives "2|2|0".
    std::string text;
    for (int level = 0; level < won + oneMore; ++level)
        text += std::string(level ? "|" : "") + (level < won ? "2" : "0");
    return text;
}

}  // namespace

TEST_F(LevelJourney, AWinHasOneResultAndOnePaymentAndIsKept) {
    enter({.rules = R"(budget="3")"});
    for (const int ball : {1, 2, 3}) pot(ball);
    // A long wait with the table at rest, in which a second result screen would have time to open.
    // The gold stays at 0 because the win alone pays nothing; the claim does.
    player->wait(5);
    ASSERT_EQ(countOpen("WinUI"), 1);
    EXPECT_EQ(user().gold, 0);

    tap("WinUI/view/btn");
    // Both ways to claim vanish with the first tap, so the reward cannot be taken twice.
    EXPECT_FALSE(widget("WinUI/view/btn") || widget("WinUI/view/adBtn"));
    player->wait(1.5);
    // The counter has had 1.5 seconds to reach 120 + 50.
    EXPECT_EQ(textOf("WinUI/view/goldCom/gold"), "170");
    tap("WinUI/view/nextBtn");
    tap("LevelIntoUI/view/goBtn");
    settle();
    EXPECT_THAT(openScreenNames(), ElementsAre("GameUI"));
    EXPECT_EQ(table().series.levelInfo->LevelID, 2);

    // Starting again on the same data folder reads back what was saved: three stars for level 1,
    // and a 0 that marks level 2 as unlocked.
    launch();
    EXPECT_EQ(user().gold, kReward + kExtraReward);
    EXPECT_THAT(user().LevelData, ElementsAre(ElementsAre(3, 0)));
}

TEST_F(LevelJourney, AGameKilledBeforeTheClaimKeepsTheStarsAndPaysNothing) {
    // The stars are saved when the win is decided and the gold when it is claimed, so a game that
    // ends between the two keeps the first and loses the second.
    enter({.rules = R"(budget="3" goal="1")"});
    pot(1);
    ASSERT_EQ(countOpen("WinUI"), 1);
    launch();
    EXPECT_THAT(user().LevelData, ElementsAre(ElementsAre(3, 0)));
    EXPECT_EQ(user().gold, 0);
}

TEST_F(LevelJourney, ALevelStartedWhileLockedPaysButStoresNoStars) {
    // Nothing is saved beforehand, so only level 1 is unlocked. Winning level 5 must neither store
    // stars for it nor lengthen the list, which would unlock levels that were never reached.
    enter({.rules = R"(budget="3" goal="1")", .number = 5});
    pot(1);
    tap("WinUI/view/btn");
    EXPECT_EQ(user().gold, kReward + kExtraReward);
    EXPECT_THAT(user().LevelData, ElementsAre(ElementsAre(0)));
}

TEST_F(LevelJourney, OnlyAWatchedVideoDoublesTheRewardAndNeverTheExtra) {
    enter({.rules = R"(budget="3" goal="1")", .channel = "vivo"});
    pot(1);
    tap("WinUI/view/adBtn");
    tap("Desktop/card/skip");
    // A skipped video pays nothing and leaves the button in place for another try.
    EXPECT_EQ(user().gold, 0);
    tap("WinUI/view/adBtn");
    tap("Desktop/card/finish");
    // 2 × 120 + 50 = 290. The award on the screen shows the doubled reward of 240, without the
    // extra.
    EXPECT_EQ(user().gold, 2 * kReward + kExtraReward);
    EXPECT_EQ(textOf("WinUI/view/award/gold"), "240");
    player->wait(1.5);
    tap("WinUI/backBtn");
    EXPECT_THAT(openScreenNames(), AllOf(Contains("EnterLevelUI"), Not(Contains("GameUI")), Not(Contains("WinUI"))));
}

TEST_F(LevelJourney, AShotLevelChargesMissesAndScratchesButNotItsFirstMiss) {
    // The budget goes 3 for the free first miss, 3 for the pot, 2 for the second miss, 1 for the
    // scratch and 0 for the last miss, which fails the level.
    enter({.rules = R"(budget="3")"});
    miss();
    pot(1);
    EXPECT_EQ(budget(), "3");
    EXPECT_EQ(goal(), "进球数1/3");
    miss();
    EXPECT_EQ(budget(), "2");
    scratch();
    EXPECT_EQ(budget(), "1");
    miss();
    EXPECT_EQ(countOpen("FailUI"), 1);
    EXPECT_THAT(user().LevelData, ElementsAre(ElementsAre(0)));
}

TEST_F(LevelJourney, ATimedLevelChargesAScratchAndWaitsForTheLastStroke) {
    enter({.rules = R"(type="time" budget="20")"});
    scratch();
    player->wait(1);
    // Of 20 seconds fewer than 8 are left, through the scratch's charge together with the time
    // that the stroke and the wait took.
    ASSERT_LT(std::stoi(budget()), 8);
    while (budget() != "1") player->frame();
    // The stroke is played in the last second, so the clock reaches 0 while the balls still roll.
    // Failing at once would rob the player of a pot on its way, so the level ends only when they
    // have come to rest.
    playtest::aim(*player, 180);
    playtest::shoot(0.3);
    player->wait(2);
    EXPECT_EQ(budget(), "0");
    EXPECT_EQ(countOpen("FailUI"), 0);
    settle();
    player->wait(1);
    EXPECT_EQ(countOpen("FailUI"), 1);
}

TEST_F(LevelJourney, TheExtraConditionDecidesTheThirdStar) {
    // In each play a digit pots that ball, "-" misses and "x" scratches.
    const struct {
        const char* rules;
        const char* condition;
        const char* play;
        // A win is worth 2 stars here, and the condition met adds the third.
        int stars;
    } cases[] = {
        {R"(budget="4")", R"("shotsLeft" count="3")", "-1-23", 3},
        {R"(budget="4")", R"("shotsLeft" count="3")", "-1--23", 2},
        {R"(budget="4")", R"("noScratch")", "x123", 2},
        {R"(budget="4")", R"("scratchesUnder" count="2")", "x123", 3},
        {R"(budget="4")", R"("scratchesUnder" count="2")", "xx123", 2},
        {R"(budget="4")", R"("combo" count="1")", "-12-3", 3},
        {R"(budget="4")", R"("combo" count="1")", "-1-23", 2},
        {R"(type="time" budget="60")", R"("timeLeft" count="40")", "123", 3},
        {R"(type="time" budget="60")", R"("timeLeft" count="40")", "x12x3", 2},
        {R"(budget="4")", R"("collect" count="1")", "123", 3},
        {R"(budget="4")", R"("collect" count="2")", "123", 2},
        // Without a goal, clearing the table and spending the budget are both wins.
        {R"(budget="4" goal="0")", R"("noScratch")", "123", 3},
        {R"(budget="1" goal="0")", R"("noScratch")", "x", 2},
    };
    // In the first case the opening miss is free and the second takes the budget from 4 to 3,
    // which meets the condition of 3 shots left. The second case misses once more, ends with 2 and
    // stays at two stars.
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.rules, c.condition, c.play));
        enter({.rules = c.rules,
               .extras = fmt::format(R"(<extra condition={}/><collect total="1" weights="0 1"/>)", c.condition)});
        // A digit's character becomes the ball's number by subtracting '0', so '2' pots ball 2.
        for (const char stroke : std::string_view(c.play))
            stroke == '-' ? miss() : stroke == 'x' ? scratch() : pot(stroke - '0');
        // The stars say something only after a win, so a play that does not end in one stops the
        // test here.
        ASSERT_EQ(countOpen("WinUI"), 1);
        EXPECT_EQ(user().LevelData[0][0], c.stars);
    }
}

TEST_F(LevelJourney, TheExtraConditionIsMarkedOncePlayIsUnderWay) {
    // The page of the card's controller tells how the condition stands, and the icon's visibility
    // whether any mark is drawn. They are read together, since a page of 0 with a visible icon
    // would be wrong too.
    const auto mark = [] {
        const auto& card = table().gameui->mainView->at<engine::ui::Group>("PVETitle/otherCondition");
        return std::pair(card.controller("c1").page(), card.at("icon").visible);
    };
    constexpr int kPlain = 0, kMet = 2, kLost = 3;
    // With a budget of 3, five shots left can never be met. The mark must still wait until play is
    // under way, and shows the condition as lost after two misses.
    enter({.rules = R"(budget="3")", .extras = R"(<extra condition="shotsLeft" count="5"/>)"});
    EXPECT_EQ(mark(), std::pair(kPlain, false)) << "nothing is judged at the start";
    miss();
    miss();
    EXPECT_EQ(mark(), std::pair(kLost, false));

    enter({.rules = R"(budget="3")", .extras = R"(<extra condition="combo"/>)"});
    EXPECT_EQ(mark(), std::pair(kPlain, false));
    miss();
    miss();
    EXPECT_EQ(mark(), std::pair(kMet, true));

    namespace game = KV::Scripts::module::Game;
    // A copy, so that the unknown condition does not reach the level being played.
    game::LevelInfo unknown = *table().series.levelInfo;
    unknown.OtheerLevelCondition = 7;
    const game::LevelTally tally{.underWay = true};
    EXPECT_FALSE(tally.CheckOtherCondition(unknown));
    auto& title = table().gameui->mainView->at<engine::ui::Group>("PVETitle");
    // An unknown condition counts as not met, yet it must not be marked as lost either, neither
    // during play nor at the win.
    for (const bool won : {false, true}) {
        game::showLevelTitle(title, unknown, tally, won);
        EXPECT_EQ(mark(), std::pair(kPlain, false)) << "a condition that the game does not know shows nothing";
    }
}

TEST_F(LevelJourney, TheDisplayShowsTheNicknameAsItIsAndTheOpponentDrawnLast) {
    // An empty nickname is shown as empty, with no other name put in its place.
    enter({.rules = R"(budget="3")", .prefs = {{"myName", ""}}});
    const auto shown = [](const char* name) { return table().gameui->mainView->at(name).text(); };
    const auto avatar = [] { return table().gameui->mainView->at<engine::ui::Loader>("playerHeadIcon").picture(); };
    EXPECT_EQ(shown("myName"), "");
    EXPECT_EQ(shown("playerName"), "") << "no opponent has been drawn yet";
    EXPECT_FALSE(avatar());

    shared().playerName = "阿强";
    shared().PlayerHeadIcon = 3;
    // The opponent's name and picture are set in the shared data first, and the display shows them
    // once the match is played again.
    table().main.OnRePlay();
    settle();
    EXPECT_EQ(shown("playerName"), "阿强");
    EXPECT_TRUE(avatar());
}

TEST_F(LevelJourney, AGoldLevelChargesEveryLaterShotAndPaysByItsWheel) {
    using KV::Scripts::module::Game::goldForScore;
    enter({.rules = R"(type="gold" budget="1")", .undoOffers = true});
    const auto sink = [this](int ball) {
        // A gold level's strokes are so strong that the cue ball may follow.
        const engine::Vec3 pocket = match::atHeight(table().furniture.holesTriggerPos[0], match::kBallHeight);
        // The direction from the table's centre to the pocket. The ball is placed 3.5 short of the
        // pocket on this line and the cue ball 7 short, so the stroke is straight and needs hardly
        // any power.
        const engine::Vec3 inwards = engine::directionOf(pocket);
        playtest::placeBall(ball, (pocket - inwards * 3.5).x, (pocket - inwards * 3.5).z);
        playtest::placeBall(0, (pocket - inwards * 7.0).x, (pocket - inwards * 7.0).z);
        play(engine::yawOf(inwards), 0.01);
    };
    sink(3);
    EXPECT_EQ(textOf("GameUI/PVETitle/otherCondition/txt"), "积分:300");
    // The budget is 1 and the first shot is free, so the second shot spends it and opens the
    // wheel. Ending this way still stores three stars.
    sink(2);
    ASSERT_EQ(countOpen("GoldLevelUI"), 1);
    EXPECT_EQ(user().LevelData[0][0], 3);

    // The wheel's cells in view, and whether each is lit as one that the draw can give.
    const auto wheel = [] {
        std::vector<std::pair<int, bool>> cells;
        for (const auto& open : LayerManager::getInst().openScreens()) {
            if (open.className != "GoldLevelUI") continue;
            auto& list = open.screen->mainView->at<engine::ui::List>("view/list");
            for (const auto& each : list.children()) {
                // Each child of the list is a group, which the cast relies on. Cells outside the
                // view are left out, as the player does not see them; "X3" without its first
                // letter gives the multiplier 3.
                auto& cell = static_cast<engine::ui::Group&>(*each);
                if (!list.isChildInView(cell)) continue;
                cells.emplace_back(std::stoi(cell.at("txt").text().substr(1)), cell.controller("reach").page() == 0);
            }
        }
        return cells;
    };
    // Checks both directions: a cell within the range must be lit, and one outside it must not be.
    // At least three cells have to be in view, or an empty wheel would pass.
    const auto litWithin = [&wheel](int least, int most) {
        const auto cells = wheel();
        EXPECT_GE(cells.size(), 3);
        for (const auto& [multiplier, lit] : cells) {
            EXPECT_EQ(lit, multiplier >= least && multiplier <= most) << "X" << multiplier;
        }
    };
    // Looks at the wheel twice, half a second into the spin and after it has stopped. The range
    // must be lit both times, so the player sees beforehand what the draw can give.
    const auto spin = [&, this](const char* button, int least, int most) {
        tap(button);
        player->wait(0.5);
        for (const char* each : {"btn", "getBtn", "adBtn"}) {
            const auto shown = widget(fmt::format("GoldLevelUI/view/{}", each));
            // A button may be gone for good, as the one for the video is after its use, so only
            // those still shown are checked.
            if (shown) {
                EXPECT_FALSE(shown->tappable) << each << " stays in place, but a claim or a spin waits";
            }
        }
        EXPECT_TRUE(widget("GoldLevelUI/view/btn") && widget("GoldLevelUI/view/getBtn"));
        litWithin(least, most);
        player->wait(3.8);
        // The points shown are the score of 500 times the multiplier, so 1500 means 3. The cell
        // under the pointer has to say the same, or the wheel would stop at one prize and pay
        // another.
        const int multiplier = std::stoi(textOf("GoldLevelUI/view/point")) / 500;
        const engine::Vec2 pointer = widget("GoldLevelUI/view/pointer")->rect.centre();
        for (const auto& each : playtest::visibleWidgets()) {
            if (!each.path.ends_with("/txt") || !each.rect.contains(pointer)) continue;
            EXPECT_EQ(each.text, fmt::format("X{}", multiplier));
        }
        litWithin(least, most);
        return multiplier;
    };
    EXPECT_TRUE(widget("GoldLevelUI/view/adBtn")->tappable);
    // The plain spin draws from 1 to 3 and the video's from 4 to 9. The plain one is taken again
    // at the end, so that a lower result replaces a higher one and shows that the last spin is
    // paid.
    EXPECT_THAT(spin("GoldLevelUI/view/getBtn", 1, 3), AllOf(Ge(1), Le(3)));
    EXPECT_THAT(spin("GoldLevelUI/view/adBtn", 4, 9), AllOf(Ge(4), Le(9)));
    EXPECT_FALSE(widget("GoldLevelUI/view/adBtn"));
    const int multiplier = spin("GoldLevelUI/view/getBtn", 1, 3);
    EXPECT_THAT(multiplier, AllOf(Ge(1), Le(3))) << "the last spin counts";
    tap("GoldLevelUI/view/btn");
    // Multipliers of 1, 2 and 3 give 63, 66 and 69. The tolerance of 1 allows for rounding and
    // still tells them apart.
    EXPECT_NEAR(user().gold, 60 + 3 * multiplier, 1);
    player->wait(1.5);
    tap("GoldLevelUI/view/nextBtn");
    EXPECT_EQ(countOpen("LevelIntoUI"), 1);

    EXPECT_EQ(goldForScore(300'000).gold, 1050) << "the last coin row counts";
}

TEST_F(LevelJourney, TheChosenLevelStaysWholeAfterAWin) {
    const struct {
        std::string stars;
        int played;
        // Counted from zero, with 20 levels to a chapter, so the three must agree: 1 × 20 + 0 =
        // 20, 1 × 20 + 4 = 24, 0 × 20 + 4 = 4 and 0 × 20 + 1 = 1.
        std::array<int, 3> chapterLevelAndOverall;
        const char* nextScreen;
    } cases[] = {
        {starsOf(19, true), 20, {1, 0, 20}, "LevelIntoUI"},
        {starsOf(20, false) + ";" + starsOf(4, true), 3, {1, 4, 24}, "LevelIntoUI"},
        {starsOf(4, true), 4, {0, 4, 4}, "LevelIntoUI"},
        {starsOf(4, true), 2, {0, 1, 1}, "EnterLevelUI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played);
        enter({.rules = R"(budget="3" goal="1")", .number = c.played, .prefs = {{"LevelData", c.stars}}});
        pot(1);
        EXPECT_EQ((std::array{shared().cityIndex, shared().iconIndex, shared().selectLevel}), c.chapterLevelAndOverall);
        // The list begins with achievement 1001, so 1005 is found at index 4.
        EXPECT_EQ(user().achievementList[1005 - 1001], 1) << "only the first case unlocks a level";
        tap("WinUI/view/btn");
        player->wait(1.5);
        tap("WinUI/view/nextBtn");
        EXPECT_EQ(countOpen(c.nextScreen), 1);
    }
}

TEST_F(LevelJourney, AReliveAfterAScratchPlaysOnAndIsJudgedAtTheWin) {
    enter({.rules = R"(budget="1" goal="1")", .extras = R"(<extra condition="scratchesUnder" count="2"/>)"});
    // Each scratch spends the budget of 1 and fails the level; each relive gives the shot back
    // with the ball in hand. The two scratches stay counted, so "fewer than 2" is broken and the
    // win brings two stars.
    for (int failure = 0; failure < 2; ++failure) {
        scratch();
        tap("FailUI/reLiveBtn");
        EXPECT_EQ(budget(), "1");
        EXPECT_TRUE(shared().isBallInHand);
    }
    pot(1);
    EXPECT_EQ(user().LevelData[0][0], 2);
}

TEST_F(LevelJourney, WhateverTimeRunsOutUnderAReliveCanBePlayed) {
    // Each case leaves the game in a different state for the moment when the clock runs out: a
    // finger down, a popup open, or a choice still to be made.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the held slider",
         [&] {
             const engine::Vec2 slider = widget("GameUI/powerSlider")->rect.centre();
             drag(slider, slider + engine::Vec2(0, 60), 5, false);
         }},
        {"the undo offer", [&] { miss(), miss(); }},
        {"the ball in hand", [&] { scratch(); }},
        {"the spin panel", [&] { tap("GameUI/ballBtn"); }},
        {"the exit dialog", [&] { tap("GameUI/backBtn"), tap("SettingUI/view/exitBtn"); }},
        {"the mall", [&] { tap("GameUI/itemBtn"), tap("GameUI/ItemView/PowerItem"), tap("BuyItemUI/view/btn"); }},
    };
    for (const auto& [what, begin] : cases) {
        SCOPED_TRACE(what);
        enter({.rules = R"(type="time" budget="18" goal="1")",
               .extras = R"(<extra condition="timeLeft" count="5"/>)",
               .undoOffers = true});
        begin();
        // As long as the whole budget, so the time is up in each case, however much of it the
        // preparation has used.
        player->wait(18);
        // The held slider leaves a finger on the screen, which has to be lifted before the relive
        // button can be tapped.
        if (engine::Input::get().touch().held()) player->touch(engine::TouchPhase::Ended, {100, 500});
        // What was open when the time ran out must be closed, or it would lie over the table after
        // the relive.
        EXPECT_THAT(openScreenNames(), ElementsAre("GameUI", "FailUI"));

        tap("FailUI/reLiveBtn");
        EXPECT_EQ(budget(), "40");
        // The player must have something to do: either place the ball or reach the items. With
        // neither, the level would be stuck with its clock running.
        EXPECT_TRUE(shared().isBallInHand || widget("GameUI/itemBtn").value().tappable);
        pot(1);
        EXPECT_EQ(user().LevelData[0][0], 3);
    }
}

TEST_F(LevelJourney, TheBallsThatMeetACushionAreCounted) {
    enter({.rules = R"(budget="3")"});
    playtest::placeBall(1, 0, 5);
    playtest::placeBall(0, 0, 0);
    play(0, 0.2);
    // Counts balls, not touches.
    EXPECT_EQ(table().rack.shot.railHitCountInThisShot(), 1);
}

TEST_F(LevelJourney, AGoldLevelLeavesTheAimWhereThePlayerTurnedItWhileItsFirstStrokeRolled) {
    constexpr int kSteps = 10;
    constexpr double kDegreesPerStep = 0.04;
    enter({.rules = R"(type="gold" budget="3")"});
    playtest::aim(*player, 0);
    playtest::shoot(0.05);
    int turns = 0;
    // Turns the aim in each frame until the balls stand still. Ten steps of 0.04 degrees make 0.4
    // a frame, so 50 frames would give 20 degrees.
    for (; !table().play.ballIsStanding; ++turns) {
        table().aim.SmallChangeAngel(kSteps);
        player->frame();
    }
    // Time enough for the next stroke to be readied, which must not turn the aim back.
    player->wait(1);
    EXPECT_NEAR(table().aim.yaw(), turns * kSteps * kDegreesPerStep, 1e-4);
}

TEST_F(LevelJourney, AReplayStartsAfreshAndKeepsTheVideosLongLineForOneMatch) {
    // Six levels are won and the seventh is unlocked, so the level played is one the player may
    // enter. The pot costs nothing, and the scratch then spends the budget of 1.
    enter({.rules = R"(budget="1")", .number = 7, .prefs = {{"LevelData", starsOf(6, true)}}});
    pot(1);
    scratch();
    tap("FailUI/replayBtn");
    tap("AdLongLineUI/view/btn");
    settle();
    EXPECT_THAT(openScreenNames(), ElementsAre("GameUI"));
    // The ball potted before the replay no longer counts.
    EXPECT_EQ(goal(), "进球数0/3");
    EXPECT_GT(shared().PropertyGuideAD, 0);

    scratch();
    tap("FailUI/replayBtn");
    // Closing the offer leaves the video unwatched, so this match has no long line, and the one
    // from the match before must not carry over.
    tap("AdLongLineUI/bg");
    settle();
    EXPECT_EQ(shared().PropertyGuideAD, 0);

    scratch();
    tap("FailUI/backBtn");
    EXPECT_THAT(openScreenNames(), ElementsAre("EnterLevelUI"));
}

TEST_F(LevelJourney, TheExitDialogLeadsToTheMapFromALevelAndHomeFromAMatch) {
    const auto askToExit = [this] { tap("GameUI/backBtn"), tap("SettingUI/view/exitBtn"); };
    enter({.rules = R"(type="time" budget="9")"});
    askToExit();
    tap("ExitGameUI/cancel");
    EXPECT_THAT(openScreenNames(), ElementsAre("GameUI"));
    askToExit();
    tap("ExitGameUI/btn");
    // Longer than the level's 9 seconds. If its clock still ran after the exit, the failure screen
    // would open over the map.
    player->wait(10);
    EXPECT_THAT(openScreenNames(), ElementsAre("EnterLevelUI"));

    begin(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
    playtest::aim(*player, 0);
    askToExit();
    player->wait(0.5);
    // The dialog asks whether to give up the match, and warns that the opponent then wins at once.
    EXPECT_EQ(textOf("ExitGameUI/txt"), "确定放弃比赛吗，对方直接获胜");
    tap("ExitGameUI/btn");
    EXPECT_THAT(openScreenNames(), ElementsAre("LoginUI"));
}
