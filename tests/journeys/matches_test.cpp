// Whole racks: their set-up, the computer's visits, and how they end.
#include "engine/scene/scene.h"
#include "framework/event_manager.h"
#include "framework/levels/level_static_data.h"
#include "journeys/table_journey.h"
#include "match/opponent/cut_choice.h"
#include "support/soak.h"

using namespace engine;
using testing::IsEmpty;

namespace {

struct Matches : TableJourney {
    /// The human gives the table away with a stroke that touches nothing.
    void foul() { Bot(*player).play({180, 0.01}); }
    // The limit of 3,600 frames keeps a condition that never comes true from hanging the run. A
    // failed ASSERT leaves only this function, so the calling test still goes on to its next line.
    void runUntil(const std::function<bool()>& done) {
        for (int frames = 0; !done(); ++frames) {
            ASSERT_LT(frames, 60 * 60);
            player->frame();
        }
    }
};

TEST_F(Matches, EveryRuleSetAndTypePlaysToItsEnd) {
    begin(GAME_MODE::PRACTICE);
    Bot bot(*player);
    EXPECT_THAT(playMixedMatches(bot, 21), IsEmpty());
}

TEST_F(Matches, NothingOfOneRackLeaksIntoTheNext) {
    begin(GAME_MODE::NINE_BALL, MODE_TYPE::TWO_PLAYER);
    // The whole answer serves as the fingerprint of a clean rack, so whatever it reports is
    // compared without being listed here.
    const std::string fresh = ask("state");
    EXPECT_NEAR(spotOf(9).x, 0, 1e-9) << "the nine is in the middle of the diamond";
    EXPECT_NEAR(spotOf(9).z, 15.35, 0.01);

    for (const GAME_MODE mode : {GAME_MODE::EIGHT_BALL, GAME_MODE::Level, GAME_MODE::SNOOKER}) {
        begin(mode, MODE_TYPE::SINGLE_PLAYER);
        EXPECT_EQ(sceneObject("ballsParent/pool/1").active(), mode != GAME_MODE::Level);
        Bot(*player).playStroke();
        player->wait(0.5);
        // Without the driver's closing of screens, and with the balls still rolling.
        table().main.setGameMode(int(GAME_MODE::NINE_BALL));
        // The match is started by the same calls that the menus make, with mode and type set
        // before the start.
        table().main.setModeType(int(MODE_TYPE::TWO_PLAYER));
        table().main.onClickStartGameBtn();
        awaitTurn();
        EXPECT_EQ(ask("state"), fresh) << "after mode " << int(mode);
    }
}

TEST_F(Matches, AnyDisplayHearsTheResultScreensReplay) {
    begin(GAME_MODE::PRACTICE);
    // The handle turns false once its display is destroyed, which tells a new display from the old
    // one used again.
    const Handle<match::MatchDisplay> first = table().gameui;
    EventManager::GetInstance().DispatchEvent("RePlay");
    awaitTurn();
    EXPECT_FALSE(first);
    EXPECT_TRUE(table().gameui);
}

TEST_F(Matches, LeavingDuringTheComputersVisitEndsIt) {
    begin(GAME_MODE::NINE_BALL, MODE_TYPE::SINGLE_PLAYER);
    // The foul rolls the cue ball away from ball 1, as 180 degrees points towards negative z, so
    // nothing is hit.
    arrange({{0, {0, 0}}, {1, {0, 10}}, {9, {5, 5}}});
    foul();
    runUntil([] { return table().play.aiPlaying; });
    table().main.quitToMainMenu(false);
    player->wait(20);
    // Two is the count after the foul. A stroke by the computer that outlived the match would have
    // made it three.
    EXPECT_EQ(table().rack.strikeCount, 2);
    EXPECT_THAT(playtest::ballsOnTable(), IsEmpty());
    EXPECT_FALSE(table().gameui);
}

TEST_F(Matches, LeavingDoesNotJudgeTheLastStrokeAgain) {
    begin(GAME_MODE::NINE_BALL, MODE_TYPE::TWO_PLAYER);
    arrange({{0, {0, 0}}, {1, {0, 10}}, {9, {5, 5}}});
    // The foul hands the turn from player 2 to player 1. Judging it a second time on leaving would
    // hand it back, which the last check would show.
    table().rack.currentTurn = PLAYER_2;
    foul();
    awaitTurn();
    table().main.quitToMainMenu(false);
    player->wait(2);
    EXPECT_THAT(playtest::openScreenNames(), IsEmpty()) << "least of all the undo offer";
    EXPECT_EQ(table().rack.currentTurn, PLAYER_1);
}

TEST_F(Matches, TheComputerPotsItsOwnGroupAndWaitsOutAPause) {
    for (const GAME_MODE mode : {GAME_MODE::EIGHT_BALL, GAME_MODE::UK_EIGHT_BALL}) {
        begin(mode, MODE_TYPE::SINGLE_PLAYER);
        arrange({{0, {0, 0}}, {1, {9, 0}}, {8, {0, -22}}, {9, {-9, 0}}, {10, {-8, 20}}});
        table().rack.groups.ballsAssigned = true;
        // With no chance of an aiming error the computer's pot can be relied on.
        KV::Scripts::module::Game::LevelStaticData::get().AIPer = 0;
        foul();
        runUntil([] { return table().play.aiPlaying; });
        // The pause falls while the computer is at its visit. Twenty seconds are ample for its
        // stroke, so a count that stays at two shows that it waits.
        table().flow.pauseUnpauseGame();
        player->wait(20);
        EXPECT_EQ(table().rack.strikeCount, 2);

        table().flow.pauseUnpauseGame();
        // Waiting for the balls to stand as well gives the pot time to be counted before it is
        // read.
        runUntil([] { return table().rack.strikeCount == 3 && table().play.ballIsStanding; });
        EXPECT_EQ(table().rack.groups.ballsPottedArray, (std::array{0, 1}));
    }
}

TEST_F(Matches, OfTwoPocketsAsStraightTheComputerTakesTheLaterButTheEarlierForTheEight) {
    begin(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
    const std::vector<Vec3>& pockets = table().furniture.holesTriggerPos;
    for (const int ball : {1, match::kEight}) {
        arrange({{0, {0, -10}}, {ball, {0, 0}}});
        // Cue ball and target lie on the middle line, so the far corners, pockets 0 and 5, tie.
        // The search for ordinary balls lets a later equal replace an earlier one; the search for
        // the eight keeps the first.
        const auto choice = ball == match::kEight ? match::aiTarget8Ball(table().balls, pockets)
                                                  : match::aiStepForBestBall(table().balls, {ball}, pockets);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->pocket, pockets[ball == match::kEight ? 0 : 5]) << "the far corners lie alike";
    }
}

TEST_F(Matches, ReSpottedBallsFindRoom) {
    begin(GAME_MODE::NINE_BALL, MODE_TYPE::TWO_PLAYER);
    const Vec3 racked = spotOf(9);
    // Ball 1 lies half a unit from the nine's spot and so covers it. The stroke pots the nine,
    // which then has to come back beside its spot without overlapping ball 1.
    arrange({{0, {5, 0}}, {1, {racked.x, racked.z - 0.5}}, {9, {10, 0}}});
    strike(90, 0.15);
    EXPECT_NEAR(glm::distance(spotOf(9), racked), 1, 0.04);
    EXPECT_THAT(faultsOnTable(), IsEmpty());

    begin(GAME_MODE::SNOOKER, MODE_TYPE::TWO_PLAYER);
    const Vec3 blue = spotOf(19), pink = spotOf(20), black = spotOf(21);
    // The red lies 1.4 from the blue's spot, too near for the blue to return. The black stands on
    // its own spot and the pink has left its one, so the pink's is the highest that is free.
    arrange({{0, {5, 0}}, {1, {blue.x + 1.4, blue.z}}, {19, {10, 0}}, {20, {-5, 5}}, {21, {black.x, black.z}}});
    strike(90, 0.15);
    EXPECT_EQ(spotOf(19), pink) << "the highest free spot";
    EXPECT_THAT(faultsOnTable(), IsEmpty());
}

TEST_F(Matches, APinkWithEverySpotCoveredMayGoFarBehindItsOwn) {
    begin(GAME_MODE::SNOOKER, MODE_TYPE::TWO_PLAYER);
    const Vec3 pink = spotOf(20);
    // Reds on the other spots, and a row of them from the pink's spot to the black's.
    Spots spots{{0, {5, 0}}, {20, {10, 0}}};
    // The number runs on through both loops, giving each red its own: 1 to 4 on the colours'
    // spots, and from 5 in the row. The spots are read before arrange moves the balls.
    int red = 1;
    for (const int colour : {16, 17, 18, 19}) spots[red++] = {spotOf(colour).x, spotOf(colour).z};
    double end = pink.z;
    // The loop leaves `end` one ball's width beyond the last red, which is the first place where
    // the pink fits.
    for (; end < spotOf(21).z; end += match::ballScale) spots[red++] = {pink.x, end};
    arrange(spots);
    strike(90, 0.15);
    EXPECT_NEAR(spotOf(20).z, end, 0.02) << "right behind the row";
    EXPECT_THAT(faultsOnTable(), IsEmpty());
}

TEST_F(Matches, ABestOfThreeIsBrokenByTheLastWinnerAndEndsInTheLegacyResult) {
    begin(GAME_MODE::PRACTICE);
    // This has to be set before the next match begins, as that is the series it applies to.
    table().series.racksSelected = 1;
    begin(GAME_MODE::NINE_BALL, MODE_TYPE::TWO_PLAYER);
    for (const char* title : {"Rack 1 Complete", "Game Complete"}) {
        table().rack.currentTurn = PLAYER_2;
        arrange({{0, {5, 0}}, {9, {10, 0}}});
        table().rack.nineBallNextTarget = 8;
        // No further turn comes after the winning nine.
        ASSERT_FALSE(strike(90, 0.15));
        EXPECT_EQ(table().menu.result.title, title);
        table().setup.onClickPlayAgainBtn();
        awaitTurn();
        // Player 2 wins both racks and so breaks the second. After the series is over a new one
        // starts, with player 1 to break.
        EXPECT_EQ(table().rack.currentTurn, table().series.racksPlayed == 1 ? PLAYER_2 : PLAYER_1);
    }
    EXPECT_EQ(Prefs::get().getInt("totalGamesPlayedVsHuman"), 2);
}

TEST_F(Matches, ATimeTrialEndsWhenItsClockDoesAndKeepsTheBestScore) {
    begin(GAME_MODE::TIME_TRIAL);
    arrange({{0, {5, 0}}, {1, {10, 0}}, {2, {0, 10}}});
    strike(90, 0.15);
    // The clock would have run out here without the pot. Eleven seconds more pass the ten that it
    // added.
    player->wait(240);
    EXPECT_FALSE(table().play.bGameOver) << "the pot bought ten seconds";
    player->wait(11);
    EXPECT_EQ(table().menu.curScreen, "GameOverSolo");
    // A new launch shows that the best score was stored and did not just live on in the running
    // game.
    launch();
    EXPECT_EQ(Prefs::get().getInt("ttBestScore"), 250);
}

}  // namespace
