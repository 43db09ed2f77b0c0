// What the balls do once they are struck.
#include "framework/levels/level_static_data.h"
#include "journeys/table_journey.h"
#include "support/soak.h"

using namespace engine;
using testing::IsEmpty;

namespace {

using Strokes = TableJourney;

TEST_F(Strokes, TheObjectBallLeavesAlongTheGuideAtEveryPower) {
    for (const double power : {0.12, 0.3, 0.6, 1.0, 2.0}) {
        for (const double cut : {0, 3, -15, 30, -45, 60, -72, 80}) {
            begin(GAME_MODE::PRACTICE);
            const double across = (match::kBallRadius + match::S_CAST_RADIUS_BIG) * std::sin(glm::radians(cut));
            arrange({{0, {0, -12.3}}, {1, {across, 0}}});
            playtest::aim(*player, 0);
            const Vec3 shown = table().guide.line().lastTargetVector;
            ASSERT_NEAR(turnBetween(0, yawOf(shown)), cut, 0.01);

            table().stroke.hitTheBall(power);
            const RigidBody& ball = *table().balls.numbered(1).body;
            while (ball.speed() == 0 && !table().play.ballIsStanding) player->frame();
            player->wait(0.05);
            ASSERT_GT(ball.speed(), 0) << "power " << power << ", cut " << cut;
            EXPECT_LT(angleBetween(ball.velocity(), shown), 0.1) << "power " << power << ", cut " << cut;
        }
    }
}

TEST_F(Strokes, DrawBringsTheCueBallBackAndFollowSendsItOn) {
    std::vector<double> ends;
    for (const double spin : {-1, 0, 1}) {
        begin(GAME_MODE::PRACTICE);
        arrange({{0, {0, -10}}, {1, {0, -5}}});
        playtest::spin(0, spin);
        strike(0, 0.14);
        ends.push_back(spotOf(0).z);
    }
    EXPECT_LT(ends[0], -6.5);
    EXPECT_GT(ends[2], ends[1] + 1);
}

TEST_F(Strokes, ABallBeyondTheFirstCushionStaysUntilItIsReached) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {10, 4}}, {1, {10.9, 20}}});
    playtest::aim(*player, 7);
    ASSERT_TRUE(table().guide.line().cushion);
    table().stroke.hitTheBall(0.2);
    while (spotOf(0).z < 17 && !table().play.ballIsStanding) player->frame();
    EXPECT_NEAR(spotOf(1).z, 20, 1e-6);
    EXPECT_FALSE(table().rack.shot.firstBallTouched);
    awaitTurn();
    EXPECT_TRUE(table().rack.shot.firstBallTouched);
}

TEST_F(Strokes, AFlickedStrokeDrawsAndHidesTheControlsLikeAnyOther) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {0, -10}}, {1, {0, -5}}});
    playtest::aim(*player, 0);
    playtest::spin(0, -1);
    for (const double pull : {0.14, 0.0}) table().stroke.setStrikePowerVal_PowerFlick(pull);
    EXPECT_FALSE(widget("GameUI/ballBtn"));
    awaitTurn();
    EXPECT_LT(spotOf(0).z, -6.5);
}

TEST_F(Strokes, TheRulesWaitForABallThatIsStillFalling) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {6, 0}}, {1, {10.9, 0}}, {2, {0, 10}}});
    strike(90, 0.05);
    EXPECT_EQ(table().rack.ballsPottedCount, 1);
    EXPECT_THAT(faultsOnTable(), IsEmpty());
}

TEST_F(Strokes, TheRulesWaitForABallThatAPocketStoppedDead) {
    // Sent into a side pocket at nearly twice full power, the cue ball loses all its speed between the pocket's back
    // walls within one step, and hangs there at the cloth's height until the next.
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {7.9161377234294443, 0.077798256917536043}},
             {2, {-8.0947895712330151, 22.831519002618045}},
             {3, {10.425149912563265, 6.6144347198193909}},
             {8, {-10.387306901886241, -5.7710680769582581}},
             {10, {-10.329717375485199, -1.2526482603136437}}});
    playtest::aim(*player, 105.52311591717408);
    playtest::spin(-0.38000607470833137, -0.60161836381760403);
    KV::Scripts::module::Game::LevelStaticData::get().PropertyAdded = float(0.9032556088209298);
    playtest::shoot(1);
    awaitTurn();
    EXPECT_TRUE(table().play.bBallInHand);
    EXPECT_THAT(faultsOnTable(), IsEmpty());
}

TEST_F(Strokes, TheCueBallNeverComesToLieInsideAnother) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {6, 0}}, {1, {0, match::CUEBALL_START_POS.z}}, {2, {5, 5}}});
    strike(90, 0.2);
    ASSERT_TRUE(table().play.bBallInHand);
    EXPECT_NEAR(glm::distance(spotOf(0), spotOf(1)), match::ballScale + 0.02, 0.021);

    playtest::placeBall(0, 5.2, 5);
    playtest::aim(*player, 0);
    EXPECT_NEAR(glm::distance(spotOf(0), Vec3(5.2, match::kBallHeight, 5)), 1.3, 0.04);
    EXPECT_GE(glm::distance(spotOf(0), spotOf(2)), match::ballScale);
}

TEST_F(Strokes, RandomOnesLoseNoBallAndTheSameSeedPlaysTheSame) {
    const auto endAfter = [&](int strokes, std::uint64_t seed) {
        launch({.seed = seed});
        begin(GAME_MODE::PRACTICE);
        EXPECT_THAT(playRandomStrokes(*player, strokes), IsEmpty());
        const std::string state = ask("state");
        return state.substr(state.find("\"balls\":"));
    };
    endAfter(200, 1);
    const std::string first = endAfter(10, 2);
    EXPECT_EQ(endAfter(10, 2), first);
    EXPECT_NE(endAfter(10, 3), first);
}

}  // namespace
