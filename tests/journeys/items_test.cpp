// What helps the player in a match: the undo, items, boosters and collectibles.
#include <set>

#include "journeys/level_journey.h"
#include "match/props/collect_target.h"
#include "modes/map/level_into_ui.h"

using namespace testing;
using namespace KV::Scripts::module::Game;

namespace {

class ItemJourney : public LevelJourney {
protected:
    // Opens the item panel first, because the items can be tapped only there. Each tap waits a
    // moment beforehand, so game time passes between the two.
    void use(const std::string& item) {
        tap("GameUI/itemBtn");
        tap("GameUI/ItemView/" + item);
    }

    // Number, x and z of each ball on the table, the cue ball included. Comparing two of these is
    // exact, so an undo has to restore the very same positions and not merely close ones.
    static std::vector<std::array<double, 3>> layout() {
        std::vector<std::array<double, 3>> balls;
        for (const match::Ball& ball : playtest::ballsOnTable())
            balls.push_back({double(ball.number), ball.position().x, ball.position().z});
        return balls;
    }
};

}  // namespace

TEST_F(ItemJourney, AnUndoReturnsToTheStrokeWhateverCameBetweenTheStops) {
    // The budget runs 2, then 1 after the first scratch. The second scratch is undone and leaves
    // it at 1, and the third spends it and fails the level.
    enter({.rules = R"(budget="2")", .prefs = {{"itemData", "106|1"}}, .undoOffers = true});
    scratch();
    ASSERT_EQ(countOpen("BackStepUI"), 0) << "not for the first stroke";
    playtest::placeBall(0, 9, 0);
    playtest::aim(*player, 90);
    use("destroyBallBtn");
    // Taken after the cue ball was moved and the item was used. The undo must come back to this
    // moment, not to the end of the stroke before, so the removed ball stays away and still counts
    // as 1 of 3.
    const auto before = layout();

    play(90, 0.15);
    tap("BackStepUI/view/tipBtn");
    tap("BackStepUI/view/sureBtn");
    EXPECT_EQ(layout(), before);
    EXPECT_EQ(budget(), "1");
    EXPECT_EQ(goal(), "进球数1/3");
    EXPECT_FALSE(shared().isBallInHand);

    play(90, 0.15);
    EXPECT_EQ(countOpen("FailUI"), 1) << "no more offers were wanted";
}

TEST_F(ItemJourney, ADeclinedUndoIsChargedAndABankShotIsNoMiss) {
    enter({.rules = R"(budget="5")", .undoOffers = true});
    miss();
    miss();
    // Ticking the box and then closing the offer must not switch offers off: NoStepBack stays
    // false. The first miss is free and the second is charged once the undo is declined, so 5
    // becomes 4.
    tap("BackStepUI/view/tipBtn");
    tap("BackStepUI/bg");
    EXPECT_EQ(budget(), "4");
    EXPECT_FALSE(shared().NoStepBack);

    // The cue ball is played away from ball 1, towards the cushion behind it, and reaches the ball
    // only on its way back. The ball moving from -17 to beyond -16 proves the contact, and without
    // that contact the stroke would be a miss and bring the offer.
    playtest::placeBall(1, 0, -17);
    playtest::placeBall(0, 0, -21);
    play(180, 0.25);
    EXPECT_GT(table().balls.findOnTable(1)->position().z, -16);
    EXPECT_EQ(countOpen("BackStepUI"), 0);
    EXPECT_EQ(budget(), "3");
}

TEST_F(ItemJourney, AnUndoneFoulAgainstTheComputerGivesBackThePotAndTheTurn) {
    begin(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
    arrange({{0, {6, 0}}, {9, {10, 0}}, {10, {-8, 6}}, {1, {-8, 10}}, {8, {-8, 14}}});
    table().rack.groups.ballsAssigned = true;
    shared().NoStepBack = false;
    const auto before = layout();
    // The spot that the rack holds for ball 9 is not where the ball lies now. The undo has to
    // return the ball to its place on the table and leave this spot as it was.
    const engine::Vec3 rackSpot = table().setup.spotOf(9);

    play(90, 0.15);
    ASSERT_FALSE(table().rack.onTable[9]);
    tap("BackStepUI/view/sureBtn");
    settle();
    EXPECT_EQ(layout(), before);
    EXPECT_TRUE(table().rack.onTable[9]);
    EXPECT_THAT(table().rack.groups.ballsPottedArray, Each(0));
    EXPECT_EQ(table().setup.spotOf(9), rackSpot);
    EXPECT_EQ(table().rack.currentTurn, PLAYER_1);
    EXPECT_TRUE(widget("GameUI/powerSlider"));
}

TEST_F(ItemJourney, PowerSpinAndTheLongLineWorkOnceAMatch) {
    // The badge adds up what is owned: 2 + 1 + 1 + 3 = 7. Three items are used below, which leaves
    // 4; the second try at the power item is turned down and costs nothing.
    enter({.rules = R"(budget="9")", .prefs = {{"itemData", "103|2;104|1;105|1;106|3"}}});
    EXPECT_EQ(textOf("GameUI/itemBtn/PowerItemNum"), "7");
    miss();
    // The cue ball's speed as it leaves, and as the draw has acted on it for a while.
    const auto speeds = [this](double draw) {
        // Both balls are set up anew for each call, so that the runs differ only in the draw and
        // in the item in force.
        playtest::placeBall(1, 0, 6);
        playtest::placeBall(0, 0, 3);
        playtest::aim(*player, 0);
        playtest::spin(0, -draw);
        playtest::shoot(0.3);
        const double atStroke = table().balls.cue.body->speed();
        player->wait(0.6);
        const double drawn = table().balls.cue.body->velocity().z;
        settle();
        return std::pair(atStroke, drawn);
    };
    const auto [plainSpeed, stunned] = speeds(0);
    // What the draw alone takes off the forward speed: the run without spin minus the run with it.
    // The spin item must make this difference one and a half times as large, whatever the
    // collision itself does to the speed.
    const double plainDraw = stunned - speeds(1).second;

    use("RotateItem");
    EXPECT_NEAR((stunned - speeds(1).second) / plainDraw, 1.5, 0.15);
    use("PowerItem");
    EXPECT_NEAR(speeds(0).first - plainSpeed, 30, 0.01);
    use("LongLineItem");
    EXPECT_EQ(shared().PropertyGuide, 2);
    EXPECT_TRUE(widget("GameUI/buffList/2"));

    use("PowerItem");
    player->wait(0.5);
    EXPECT_EQ(textOf("TipsUI/ui/n0"), "当局已使用");
    EXPECT_EQ(textOf("GameUI/itemBtn/PowerItemNum"), "4");

    begin(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
    playtest::aim(*player, 0);
    tap("GameUI/itemBtn");
    // In a match against the computer the ball remover is not offered, so its 3 do not count: of
    // the 4 items left, 1 remains.
    EXPECT_EQ(textOf("GameUI/itemBtn/PowerItemNum"), "1");
    EXPECT_FALSE(widget("GameUI/ItemView/destroyBallBtn") || widget("GameUI/buffList/0"));
}

TEST_F(ItemJourney, ACountShowsWhileThereIsSomeAndAPlusWhereATapBuys) {
    enter({.rules = R"(budget="9")", .prefs = {{"itemData", "103|1"}}});
    // Gives, in this order, whether the badge, the number and the plus are visible. An item in
    // stock shows the first two, an item that has run out shows the plus alone, and the button
    // that opens the panel shows none of them when nothing is left.
    const auto shows = [](const std::string& counter) {
        return std::array{widget(counter + "Badge").has_value(), widget(counter).has_value(),
                          widget(counter + "Buy").has_value()};
    };
    EXPECT_THAT(shows("GameUI/itemBtn/PowerItemNum"), ElementsAre(true, true, false));
    tap("GameUI/itemBtn");
    EXPECT_THAT(shows("GameUI/ItemView/PowerItemNum"), ElementsAre(true, true, false));
    EXPECT_THAT(shows("GameUI/ItemView/RotateItemNum"), ElementsAre(false, false, true));

    tap("GameUI/ItemView/PowerItem");
    player->frame();
    EXPECT_THAT(shows("GameUI/itemBtn/PowerItemNum"), ElementsAre(false, false, false)) << "no alert for nothing";
    tap("GameUI/itemBtn");
    EXPECT_THAT(shows("GameUI/ItemView/PowerItemNum"), ElementsAre(false, false, true));
}

TEST_F(ItemJourney, ABoughtItemIsUsedAtOnceAndAnEmptiedTableIsAWin) {
    // The gold pays for one item at 400 and leaves 50. With a goal of 0 the level is won by
    // clearing the table, which the items do here without a single stroke.
    enter({.rules = R"(budget="3" goal="0")", .prefs = {{"gold", 450}, {"itemData", "106|2"}}});
    for (int owned = 0; owned < 2; ++owned) use("destroyBallBtn");
    // The cue ball and the last numbered ball.
    EXPECT_EQ(playtest::ballsOnTable().size(), 2);
    use("destroyBallBtn");
    tap("BuyItemUI/view/btn");
    EXPECT_EQ(user().gold, 50);
    EXPECT_EQ(user().GetItemNum(ItemId::kDestroyBall), 0);
    EXPECT_EQ(countOpen("WinUI"), 1);
}

TEST_F(ItemJourney, TheGoldenCueAddsToTheBudgetAndTheGloveTakesABallOutOfPlay) {
    // The budget rises from 60 to 90 seconds, or from 3 shots to 4. The shot level comes last on
    // purpose, since the rest of the journey plays on in it.
    for (const auto& [rules, boosted] : {std::pair{R"(type="time" budget="60")", "90"}, {R"(budget="3")", "4"}}) {
        launchWith({.rules = rules,
                    .extras = R"(<collect total="1" weights="0 1"/>)",
                    .prefs = {{"itemData", "101|1;102|1"}}});
        // Clears the home screen away and opens the level's own introduction by hand, because the
        // boosters are chosen there and a match started directly would skip them.
        LayerManager::getInst().openScreens().front().screen->dispose();
        openScreen<LevelIntoUI>().main = &table().main;
        for (const char* button : {"item1", "item2", "view/goBtn"}) tap(std::string("LevelIntoUI/") + button);
        EXPECT_EQ(budget(), boosted);
    }
    settle();
    pot(3);
    // One pot counts twice: ball 3 fell, and the glove took ball 1 along with it.
    EXPECT_EQ(goal(), "进球数2/3");
    EXPECT_FALSE(table().balls.findOnTable(1));

    // While the glove is still on its way.
    user().AddItemNum(ItemId::kDestroyBall, 1, rewardFrom("a test"));
    use("destroyBallBtn");
    EXPECT_FALSE(table().balls.findOnTable(2));
    settle();
    EXPECT_EQ(countOpen("WinUI"), 1);
}

TEST_F(ItemJourney, AGloveReachedByTheWinningBallTakesNoOther) {
    enter({.rules = R"(budget="3" goal="1")"});
    // Sets the glove off directly, with no collectible needed. Ball 3 then meets the goal of 1,
    // and since the level is already won, ball 1 has to stay on the table.
    table().props.InGloveHole();
    pot(3);
    EXPECT_EQ(goal(), "进球数1/1");
    EXPECT_TRUE(table().balls.findOnTable(1));
}

TEST_F(ItemJourney, CollectiblesWaitForShotsKeepToTheirCapAndRaiseTheReward) {
    enter({.rules = R"(budget="9" goal="1")", .extras = R"(<collect total="2" delay="1" weights="0 1"/>)"});
    // The first miss brings nothing because of the delay of 1. The second brings one collectible,
    // and further misses do not add another while it waits.
    for (const size_t waiting : {0, 1, 1, 1}) {
        miss();
        EXPECT_EQ(shared().collectList.size(), waiting);
    }
    // The cue ball falls into the same pocket that the pot below uses, but a scratch collects
    // nothing.
    scratch();
    EXPECT_EQ(shared().CollectNum, 0);
    pot(1);
    player->wait(0.5);
    // One collectible raises the reward of 120 by a tenth, to 132.
    EXPECT_EQ(textOf("WinUI/view/award/gold"), "132");
}

TEST_F(ItemJourney, APocketDrawAvoidsTheLastPocketAndFallsBackToAll) {
    launch();
    const auto secondPockets = [](std::vector<int> weights) {
        LevelInfo level;
        level.HoleCount = 4;
        level.CollectItemHolePriorityList = std::move(weights);
        std::set<int> drawn;
        for (int tries = 0; tries < 100; ++tries) {
            CollectTarget target;
            target.InitLevelData(level);
            // Only the pocket of the second draw is kept, since the first has no earlier pocket to
            // avoid.
            for (int draw = 0; draw < 2; ++draw) target.CheckCanCollectProp();
            drawn.insert(target.CurHoleIndex);
        }
        return drawn;
    };
    // The huge weight makes pocket 0 all but certain in the first draw, so the second must choose
    // between 1 and 3; pocket 2 weighs nothing. A hundred tries make it practically sure that both
    // turn up. The set is sorted, so the order of the expected values is fixed.
    EXPECT_THAT(secondPockets({1'000'000, 1, 0, 1}), ElementsAre(1, 3));
    EXPECT_THAT(secondPockets({1}), ElementsAre(0, 1, 2, 3));
}
