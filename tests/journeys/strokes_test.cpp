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
            // At contact the centres lie the two radii apart, so this offset makes the line
            // between them turn by the cut from the aim along z. A cut of 30 shifts the object
            // ball by half that distance, and a negative one puts it on the other side.
            const double across = (match::kBallRadius + match::S_CAST_RADIUS_BIG) * std::sin(glm::radians(cut));
            arrange({{0, {0, -12.3}}, {1, {across, 0}}});
            playtest::aim(*player, 0);
            const Vec3 shown = table().guide.line().lastTargetVector;
            // Proves the layout before the stroke, so that a later failure speaks of the physics
            // and not of a guide that showed another angle.
            ASSERT_NEAR(turnBetween(0, yawOf(shown)), cut, 0.01);

            table().stroke.hitTheBall(power);
            // Waits for the object ball to move, or for the table to come to rest after a miss,
            // which then fails the speed check below instead of looping for ever.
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
    // The ends stand in the order of the spins: draw, none, follow. Follow has to carry the cue
    // ball more than 1 farther along z than the plain stroke does.
    EXPECT_LT(ends[0], -6.5);
    EXPECT_GT(ends[2], ends[1] + 1);
}

TEST_F(Strokes, ABallBeyondTheFirstCushionStaysUntilItIsReached) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {10, 4}}, {1, {10.9, 20}}});
    // At 7 degrees x grows by about 0.12 for each 1 of z, so from x 10 the cue ball meets the side
    // cushion, near x 11, at about z 12. Ball 1 at z 20 is reached only after that.
    playtest::aim(*player, 7);
    ASSERT_TRUE(table().guide.line().cushion);
    table().stroke.hitTheBall(0.2);
    while (spotOf(0).z < 17 && !table().play.ballIsStanding) player->frame();
    // Read while the cue ball is still on its way, past the cushion but short of ball 1. Reading
    // after the turn would not show a ball that moved too early.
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
    // The pull to 0.14 and the return to 0 make the stroke. Power, spin and layout equal those of
    // the draw test, and so does the limit on where the cue ball ends.
    for (const double pull : {0.14, 0.0}) table().stroke.setStrikePowerVal_PowerFlick(pull);
    EXPECT_FALSE(widget("GameUI/ballBtn"));
    awaitTurn();
    EXPECT_LT(spotOf(0).z, -6.5);
}

TEST_F(Strokes, TheRulesWaitForABallThatIsStillFalling) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {6, 0}}, {1, {10.9, 0}}, {2, {0, 10}}});
    strike(90, 0.05);
    // strike returns once the turn is given back, so the potted ball must have been counted by
    // then.
    EXPECT_EQ(table().rack.ballsPottedCount, 1);
    EXPECT_THAT(faultsOnTable(), IsEmpty());
}

TEST_F(Strokes, TheRulesWaitForABallThatAPocketStoppedDead) {
    // Sent into a side pocket at nearly twice full power, the cue ball loses all its speed between the pocket's back
    // walls within one step, and hangs there at the cloth's height until the next.
    begin(GAME_MODE::PRACTICE);
    // The spots, the aim and the spin keep all their digits, because a rounded value plays a
    // slightly different stroke that may miss this stop.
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
    // Ball in hand shows that the cue ball was taken as potted, and not left hanging in the
    // pocket.
    EXPECT_TRUE(table().play.bBallInHand);
    EXPECT_THAT(faultsOnTable(), IsEmpty());
}

TEST_F(Strokes, TheCueBallNeverComesToLieInsideAnother) {
    begin(GAME_MODE::PRACTICE);
    // Ball 1 lies at x 0 on the cue ball's starting z, and the stroke sends the cue ball into the
    // side pocket. It then has to come back beside ball 1, between 0.001 less and 0.041 more than
    // ballScale away.
    arrange({{0, {6, 0}}, {1, {0, match::CUEBALL_START_POS.z}}, {2, {5, 5}}});
    strike(90, 0.2);
    ASSERT_TRUE(table().play.bBallInHand);
    EXPECT_NEAR(glm::distance(spotOf(0), spotOf(1)), match::ballScale + 0.02, 0.021);

    // Asks for a spot 0.2 from the centre of ball 2, which would overlap it. The cue ball has to
    // end about 1.3 from the spot asked for, clear of ball 2.
    playtest::placeBall(0, 5.2, 5);
    playtest::aim(*player, 0);
    EXPECT_NEAR(glm::distance(spotOf(0), Vec3(5.2, match::kBallHeight, 5)), 1.3, 0.04);
    EXPECT_GE(glm::distance(spotOf(0), spotOf(2)), match::ballScale);
}

TEST_F(Strokes, ASlowBallComesToRestAgainstAJaw) {
    // From a long seeded run: the cue ball rolls slowly into the round end of a cushion beside a corner pocket, and
    // stops where its centre lies nearer the rail than a straight cushion lets it.
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {0.18634971247381524, -13.94546659492813}},
             {3, {-4.163666021621057, -8.3481314646740277}},
             {5, {-3.1144784311263627, -4.4534339975205732}},
             {9, {-0.089274584468527526, -12.465527506083014}},
             {10, {-9.7673917799518613, -18.224537208640928}},
             {11, {-8.2773418557382588, 2.2100597949390361}},
             {12, {-8.1831361081023424, -22.198149154553263}},
             {15, {-10.002405540762496, -23.30204551458209}}});
    playtest::aim(*player, 276.24804506774069);
    playtest::spin(-0.93479512974825596, -0.49985160547461338);
    playtest::shoot(0.77910585145228384);
    awaitTurn();
    // Shows that the ball did stop beyond the straight cushion's limit. Without this the check for
    // faults could pass on a stroke that missed the jaw.
    EXPECT_GT(spotOf(0).x, match::MAX_PLAY_AREA_LIMIT.x);
    EXPECT_THAT(faultsOnTable(), IsEmpty());
}

TEST_F(Strokes, TheClothReachesTheJawsAndThroatsButNoFurther) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {0, -10}}});
    const double onCloth = match::kBallHeight;
    // The limit depends on the place along the rail: x 11.8 is allowed in the side pocket's throat
    // at z 1, while 11.03 is already a fault at z 10.
    const struct {
        const char* where;
        Vec3 spot;
        bool fault;
    } cases[] = {
        {"against a jaw", {11.0248, onCloth, -22.5386}, false},
        {"in a side pocket's throat", {11.8, onCloth, 1}, false},
        {"a little into a cushion", {11.03, onCloth, 10}, true},
        {"inside a jaw", {11.9, onCloth, -22.6}, true},
        {"beyond the cushions", {13.5, onCloth, 10}, true},
        {"over a pocket", {12.3, onCloth, -25.3}, true},
        {"above the cloth", {0, onCloth + 0.1, 0}, true},
    };
    for (const auto& c : cases) {
        table().balls.cue.node->setPosition(c.spot);
        EXPECT_EQ(faultsOnTable().size(), c.fault ? 1 : 0) << c.where;
    }
}

TEST_F(Strokes, RandomOnesLoseNoBallAndTheSameSeedPlaysTheSame) {
    // Launches before begin, which starts a game of its own only when there is no player and would
    // then give no seed. The state is compared from its balls on; a text without them throws in
    // substr, so two broken answers cannot pass as equal.
    const auto endAfter = [&](int strokes, std::uint64_t seed) {
        launch({.seed = seed});
        begin(GAME_MODE::PRACTICE);
        EXPECT_THAT(playRandomStrokes(*player, strokes), IsEmpty());
        const std::string state = ask("state");
        return state.substr(state.find("\"balls\":"));
    };
    // The long run looks for lost balls, and its end is dropped. The three short ones compare
    // ends: seed 2 must repeat itself, and seed 3 must differ, or an unchanging state would pass
    // too.
    endAfter(200, 1);
    const std::string first = endAfter(10, 2);
    EXPECT_EQ(endAfter(10, 2), first);
    EXPECT_NE(endAfter(10, 3), first);
}

}  // namespace
