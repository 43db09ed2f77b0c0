// The computer's strokes: whether it tries to pot, how it aims off, how it breaks, where it takes the cue ball, and
// how it plays a ball that it cannot see.
#include <stdexcept>

#include "framework/levels/level_static_data.h"
#include "journeys/table_journey.h"
#include "match/opponent/pot_search.h"

using namespace engine;
using KV::Scripts::module::Game::LevelStaticData;

namespace {

struct Computer : TableJourney {
    /// The cue ball at the moment that the computer strikes it.
    struct Struck {
        Vec3 from;
        double yaw;
        double speed;
        double follow;
    };

    /// Gives the computer the table as it stands, as if it had potted so many balls in this visit already.
    static void handOver(int potted = 0) {
        match::Rack& rack = table().rack;
        rack.currentTurn = PLAYER_2;
        table().opponent.beginVisit();
        // So the referee counts each of the computer's pots after the break.
        rack.strikeCount += potted;
        rack.shot.ballPottedInThisTurn = true;
        for (int pot = 0; pot < potted; ++pot) table().opponent.countPot();
        rack.shot = {};
        table().opponent.aiStart();
    }

    /// Runs until the computer strikes.
    Struck awaitStroke() {
        constexpr int kMostFrames = 60 * 60;
        const int before = table().rack.strikeCount;
        for (int frames = 0; table().rack.strikeCount == before; ++frames) {
            if (frames == kMostFrames) throw std::runtime_error("the computer did not strike");
            player->frame();
        }
        const match::Ball& cueBall = table().balls.cue;
        return {cueBall.position(), yawOf(cueBall.body->velocity()), cueBall.body->speed(), table().aim.spinValues.y};
    }

    /// How far the stroke went from the line to the ball's centre, in degrees.
    static double offCentre(const Struck& struck, int ball) {
        return turnBetween(yawOf(spotOf(ball) - struck.from), struck.yaw);
    }
};

constexpr double kPlainHitOffCentre = 0.3;

TEST_F(Computer, TriesToPotOnlyUntilItHasHadItsShareOfTheVisit) {
    using enum AI_DIFFICULTY;
    const struct {
        AI_DIFFICULTY difficulty;
        int potted;
        bool tries;
    } cases[] = {
        {EASY, 0, true},   {EASY, 1, true},     {EASY, 2, false}, {MEDIUM, 0, true},
        {MEDIUM, 9, true}, {MEDIUM, 10, false}, {HARD, 10, true}, {HARD, 30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.difficulty) << " after " << c.potted);
        begin(GAME_MODE::NINE_BALL, MODE_TYPE::SINGLE_PLAYER);
        table().series.aiDifficulty = c.difficulty;
        // A cut of 37 degrees into the side pocket, with the cue ball running on towards the far end.
        arrange({{0, {0, -6}}, {1, {8, 0}}, {9, {-8, 15}}});
        handOver(c.potted);
        const double off = std::abs(offCentre(awaitStroke(), 1));
        if (c.tries) {
            EXPECT_GT(off, 2) << "cut towards the pocket";
        } else {
            EXPECT_NEAR(off, kPlainHitOffCentre, 1e-6) << "a plain hit at the ball";
        }
    }
}

TEST_F(Computer, AimsOffByTheLaddersErrorAsOftenAsItSays) {
    const struct {
        double chance, error;
        /// Degrees past the exact pot, in the way that the search turned.
        double turned;
    } cases[] = {{0, 4, 0}, {1, 4, 4}, {1, 1.5, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chance << " of " << c.error);
        begin(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
        arrange({{0, {0, -6}}, {1, {-8, 15}}, {match::kEight, {-6, 20}}, {9, {8, 0}}});
        table().rack.groups.ballsAssigned = true;
        LevelStaticData::get().AIPer = c.chance;
        LevelStaticData::get().AIOffest = c.error;
        const auto exact =
            match::AIFindTargetBallBest(spotOf(0), {table().balls.numbered(9)}, table().furniture.autoHolesTrigger);
        ASSERT_TRUE(exact);
        handOver();
        EXPECT_NEAR(turnBetween(exact->yaw, awaitStroke().yaw), exact->side * c.turned, 1e-9);
    }
}

TEST_F(Computer, BreaksAtTheFirstBallOrTheCornerRed) {
    const struct {
        GAME_MODE mode;
        int reds;
        int ball;
        /// The cue ball's, which is a hundred at full power.
        double speed;
        double follow;
    } cases[] = {
        {GAME_MODE::EIGHT_BALL, 3, 1, 80, 0},
        {GAME_MODE::SNOOKER, 3, 14, 40, 0.5},
        {GAME_MODE::SNOOKER, 15, 14, 40, 0.5},
    };
    std::optional<Vec3> cornerRed;
    launch({.prefs = {{"guideStatus", "1|1|1|1|1|1|1|1"}}});
    playtest::settle(*player);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " with " << c.reds << " reds");
        table().series.setSnookerRedsCount(c.reds);
        playtest::startMatch(c.mode, MODE_TYPE::SINGLE_PLAYER);
        table().rack.currentTurn = PLAYER_2;
        const Struck struck = awaitStroke();
        EXPECT_NEAR(std::abs(offCentre(struck, c.ball)), kPlainHitOffCentre, 1e-6);
        EXPECT_NEAR(struck.speed, c.speed, 1e-9);
        EXPECT_EQ(struck.follow, c.follow);
        if (c.mode != GAME_MODE::SNOOKER) continue;
        // A red that was left out of the rack still lies on its spot for the break to aim at.
        EXPECT_EQ(table().rack.onTable[c.ball], c.reds >= c.ball);
        EXPECT_EQ(spotOf(c.ball), cornerRed.value_or(spotOf(c.ball)));
        cornerRed = spotOf(c.ball);
    }
}

TEST_F(Computer, TakesTheCueBallToWhereItsRulesAllow) {
    using enum GAME_MODE;
    constexpr double kLine = match::CUEBALL_START_POS.z, kSnookerLine = match::CUEBALL_START_SNOOKER_POS.z;
    constexpr int kSamples = 200;
    const struct {
        const char* what;
        GAME_MODE mode;
        int strokes;
        bool breakDone;
        glm::dvec2 across, along;
        /// Only the ends of `across` are taken, and both are.
        bool endsOnly;
    } cases[] = {
        {"the 8-ball break", EIGHT_BALL, 0, false, {-8, 8}, {kLine - 1, kLine}, false},
        {"8-ball", EIGHT_BALL, 1, true, {-8, 8}, {-8, 8}, false},
        {"9-ball", NINE_BALL, 1, true, {-8, 8}, {-8, 8}, false},
        {"UK 8-ball", UK_EIGHT_BALL, 1, true, {-4.5, 4.5}, {kLine - 1, kLine}, false},
        {"the snooker break", SNOOKER, 0, true, {3.7, 3.7}, {kSnookerLine, kSnookerLine}, true},
        {"snooker", SNOOKER, 1, true, {-3.7, 3.7}, {kSnookerLine, kSnookerLine}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.mode, MODE_TYPE::SINGLE_PLAYER);
        arrange({{0, {0, -20}}, {1, {0, 20}}});
        glm::dvec2 least(1e9), most(-1e9);
        for (int sample = 0; sample < kSamples; ++sample) {
            match::Rack& rack = table().rack;
            rack.strikeCount = c.strokes;
            rack.legalBreakDone = c.breakDone;
            table().play.bBallInHand = true;
            handOver();
            // It thinks for a second, takes the ball, and holds it there a second longer.
            player->wait(1.5);
            // The last visit goes on to its stroke, so that the next rack can begin.
            if (sample + 1 < kSamples) table().cancelPendingCalls();

            const glm::dvec2 spot(spotOf(0).x, spotOf(0).z);
            least = glm::min(least, spot);
            most = glm::max(most, spot);
            EXPECT_TRUE(spot.x >= c.across[0] && spot.x <= c.across[1]) << spot.x;
            EXPECT_TRUE(spot.y >= c.along[0] && spot.y <= c.along[1]) << spot.y;
            if (c.endsOnly) {
                EXPECT_TRUE(spot.x == c.across[0] || spot.x == c.across[1]) << spot.x;
            }
        }
        // It spreads over the whole area.
        for (int axis = 0; axis < 2; ++axis) {
            const glm::dvec2& range = axis == 0 ? c.across : c.along;
            const double margin = (range[1] - range[0]) / 20;
            EXPECT_LE(least[axis], range[0] + margin) << axis;
            EXPECT_GE(most[axis], range[1] - margin) << axis;
        }
    }
}

TEST_F(Computer, KicksOffACushionAtABallThatItCannotSeeUnlessItIsEasy) {
    using enum AI_DIFFICULTY;
    const struct {
        GAME_MODE mode;
        AI_DIFFICULTY difficulty;
        /// The one ball that may be played, straight behind another; and one that may not, which an earlier line off
        /// the cushion meets.
        int own, blocker, decoy;
        bool kicks;
    } cases[] = {
        {GAME_MODE::NINE_BALL, EASY, 1, 2, 3, false},   {GAME_MODE::NINE_BALL, MEDIUM, 1, 2, 3, true},
        {GAME_MODE::NINE_BALL, HARD, 1, 2, 3, true},    {GAME_MODE::EIGHT_BALL, EASY, 9, 1, 2, false},
        {GAME_MODE::EIGHT_BALL, MEDIUM, 9, 1, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << int(c.difficulty));
        begin(c.mode, MODE_TYPE::SINGLE_PLAYER);
        table().series.aiDifficulty = c.difficulty;
        const int last = c.mode == GAME_MODE::NINE_BALL ? match::kNine : match::kEight;
        arrange({{0, {0, -10}}, {c.blocker, {0.4, -5}}, {c.own, {0, 0}}, {c.decoy, {-4, 6.5}}, {last, {-8, 20}}});
        table().rack.groups.ballsAssigned = true;
        handOver();
        const double off = std::abs(offCentre(awaitStroke(), c.own));
        if (c.kicks) {
            EXPECT_GT(off, 20) << "past the ball in the way";
        } else {
            EXPECT_NEAR(off, kPlainHitOffCentre, 1e-6) << "into the ball in the way";
        }
        ASSERT_TRUE(awaitTurn());
        EXPECT_EQ(table().play.bBallInHand, !c.kicks) << "a foul gives the cue ball to the player";
    }
}

}  // namespace
