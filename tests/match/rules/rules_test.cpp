/*
 * Plays scripted strokes through the match rules and compares the outcome with a short text, in
 * some modes also with scores, time or target ball. Strokes come from small helpers and are joined
 * into lists; play() feeds a list to a new rack as first touch, cushions, pots and scratch, then
 * has it judged. State builds up in the rack from stroke to stroke, but the verdict kept is that
 * of the last one. A case therefore starts with the strokes that bring about its situation.
 */
#include "match/rules/rules.h"

#include <gmock/gmock.h>

using namespace match;
using Outcome = Verdict::Outcome;

namespace {

/// What the balls did in one stroke.
struct Stroke {
    // Zero stands for no ball touched; play() then reports no first touch to the rules.
    int first = 0;
    std::vector<int> potted;
    // How many balls reach a cushion, not how many cushions are hit.
    int cushions = 0;
    bool scratched = false;

    // The builders work on temporaries and return a copy, so a chain such as touch(1).pot(9)
    // leaves no reference to a dead object.
    Stroke pot(int ball) && {
        potted.push_back(ball);
        return *this;
    }
    Stroke rail(int balls = 1) && {
        cushions = balls;
        return *this;
    }
    Stroke scratch() && {
        scratched = true;
        return *this;
    }
};
using Strokes = std::vector<Stroke>;

Stroke miss() { return {}; }
Stroke touch(int ball) { return {.first = ball}; }
Stroke sink(int ball) { return touch(ball).pot(ball); }
Stroke safe(int ball) { return touch(ball).rail(); }
// Without a pot, four balls must reach a cushion: the eight-ball cases expect a re-rack at three.
Stroke goodBreak() { return touch(1).rail(4); }

// Takes the left list by value, so that a shared beginning such as onSolids stays unchanged for
// the next case.
Strokes operator+(Strokes strokes, const Strokes& more) {
    strokes.insert(strokes.end(), more.begin(), more.end());
    return strokes;
}

Strokes sinkAll(int first, int last) {
    Strokes strokes;
    for (int ball = first; ball <= last; ++ball) strokes.push_back(sink(ball));
    return strokes;
}

struct Played {
    Rack rack;
    Verdict verdict;
};

// Does not stop at a win or a re-rack, so such an outcome has to come from the last stroke of a
// list.
Played play(GAME_MODE mode, const Strokes& strokes, MODE_TYPE type = MODE_TYPE::TWO_PLAYER) {
    Played game{newRack(mode, type, 2)};
    for (const Stroke& stroke : strokes) {
        // The new rack waits for the next stroke. A list that ends by clearing the table still
        // reports "next rack", and one that goes on can pot ball 1 again.
        if (game.verdict.outcome == Outcome::NextRack) reRack(game.rack);
        beginStroke(game.rack, stroke.first);
        if (stroke.first) checkFirstLegalBallTouch(game.rack, stroke.first);
        // Marks balls 1 to n, whichever ball the stroke was about; n has to fit the array.
        for (int ball = 1; ball <= stroke.cushions; ++ball) game.rack.shot.railHitBallArray[ball] = true;
        // The order of the pots matters: with the 10 before the 1 on an open table, the player
        // gets stripes.
        for (const int ball : stroke.potted) potBall(game.rack, ball);
        if (stroke.scratched) potCueBall(game.rack);
        game.verdict = judgeStroke(game.rack);
    }
    return game;
}

/// Such as "P2 in hand", "P1 wins" or "re-rack".
std::string summaryOf(const Played& game) {
    const auto name = [](TURN player) { return std::string(player == PLAYER_1 ? "P1" : "P2"); };
    switch (game.verdict.outcome) {
        case Outcome::Won: return name(game.verdict.winner) + " wins";
        case Outcome::ReRack: return "re-rack";
        case Outcome::NextRack: return "next rack";
        case Outcome::GameOver: return "game over";
        case Outcome::PlayOn: break;
    }
    const Rack& rack = game.rack;
    // The stroke has been judged by now, so this is the player who shoots next.
    std::string summary = name(rack.currentTurn);
    if (rack.groups.ballsAssigned)
        summary += rack.groups.ballsAssignment[rack.currentTurn] == SOLID ? " on solids" : " on stripes";
    if (game.verdict.ballInHand) summary += " in hand";
    if (rack.groups.UK8BallFreeShotOn) summary += " with two visits";
    for (const int ball : game.verdict.reSpot) summary += ", " + std::to_string(ball) + " back";
    return summary;
}

struct Case {
    const char* what;
    Strokes strokes;
    const char* expected;
};

void check(GAME_MODE mode, const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(summaryOf(play(mode, c.strokes)), c.expected) << c.what;
}

TEST(Rules, EightBall) {
    // The pot makes up for the missing cushions, and the groups stay open after it.
    const Strokes open{touch(1).pot(9)};
    const Strokes onSolids = open + Strokes{sink(1)};
    // With 1 to 7 down, player one has no solids left and the eight is due.
    const Strokes onTheEight = open + sinkAll(1, 7);
    check(GAME_MODE::EIGHT_BALL,
          {
              {"three cushions are no break", {touch(1).rail(3)}, "re-rack"},
              {"four are", {goodBreak()}, "P2"},
              {"a pot on the break keeps the table open", open, "P1"},
              {"a scratch on the break", {touch(1).scratch()}, "P2 in hand"},
              {"the eight on the break", {goodBreak().pot(8).scratch()}, "re-rack"},
              {"the first ball down decides", open + Strokes{touch(1).pot(10).pot(1)}, "P1 on stripes"},
              {"a foul leaves the table open", open + Strokes{sink(1).scratch()}, "P2 in hand"},
              {"the eight first on an open table", open + Strokes{safe(8)}, "P2 in hand"},
              {"a safe miss", onSolids + Strokes{safe(2)}, "P2 on stripes"},
              {"only the other's ball down", onSolids + Strokes{safe(2).pot(10)}, "P2 on stripes"},
              {"no cushion", onSolids + Strokes{touch(2)}, "P2 on stripes in hand"},
              {"no ball", onSolids + Strokes{miss().rail()}, "P2 on stripes in hand"},
              {"the wrong group first", onSolids + Strokes{touch(10).pot(2)}, "P2 on stripes in hand"},
              {"the eight too early", onSolids + Strokes{touch(2).pot(8)}, "P2 wins"},
              {"the eight last", onTheEight + Strokes{sink(8)}, "P1 wins"},
              {"the eight after a wrong first touch", onTheEight + Strokes{touch(10).pot(8)}, "P1 wins"},
              {"the eight with a scratch", onTheEight + Strokes{sink(8).scratch()}, "P2 wins"},
          });
}

TEST(Rules, UkEightBall) {
    // Player one gets solids by potting the 1 on the break, then fouls by touching the 9 of the
    // other group first.
    const Strokes fouled{touch(1).pot(1), safe(9)};
    // After the foul, player two may touch the 2 although on stripes, which spends the first
    // visit. Potting the 9 instead keeps the second visit but ends that freedom: touching the 2 is
    // then a foul, and player one gets two visits.
    check(GAME_MODE::UK_EIGHT_BALL,
          {
              {"the break decides the groups", {touch(1).pot(9)}, "P1 on stripes"},
              {"a foul gives two visits", fouled, "P2 on stripes with two visits"},
              {"a scratch gives the ball in hand too",
               {sink(1), sink(2).scratch()},
               "P2 on stripes in hand with two visits"},
              {"the free shot may touch anything", fouled + Strokes{safe(2)}, "P2 on stripes"},
              {"a pot keeps the second visit", fouled + Strokes{sink(9)}, "P2 on stripes with two visits"},
              {"a second miss passes the turn", fouled + Strokes{safe(9), safe(9)}, "P1 on solids"},
              {"a foul during two visits", fouled + Strokes{sink(9), safe(2)}, "P1 on solids with two visits"},
              {"the eight last", sinkAll(1, 8), "P1 wins"},
          });
}

TEST(Rules, NineBall) {
    // The target is the lowest ball left. With 1 and 2 down a touch on the 3 is legal, with just
    // the 1 down it is a foul. A nine potted by a foul comes back while other balls remain; as the
    // last ball, potted with a scratch, it gives the rack to the opponent.
    check(GAME_MODE::NINE_BALL,
          {
              {"a feeble break", {safe(1)}, "re-rack"},
              {"any pot keeps the table", {touch(1).pot(5)}, "P1"},
              {"not the lowest first", {sink(1), safe(3)}, "P2 in hand"},
              {"the target skips what is gone", {touch(1).pot(2).pot(1), safe(3)}, "P2"},
              {"the nine off the lowest", {goodBreak(), touch(1).pot(9)}, "P2 wins"},
              {"the nine early with a foul", {sink(1), sink(9)}, "P2 in hand, 9 back"},
              {"the nine last", sinkAll(1, 9), "P1 wins"},
              {"the nine last with a scratch", sinkAll(1, 8) + Strokes{sink(9).scratch()}, "P2 wins"},
          });
}

TEST(Rules, Snooker) {
    // A colour is worth its number less 14: the 16 scores 2 and the 21 scores 7.
    constexpr int kYellow = 16, kGreen = 17, kBlue = 19, kPink = 20, kBlack = 21, kAny = Snooker::kAnyColour;
    // Scores 1 + 2 + 1 + 2 = 6 and uses up the reds. The second yellow still comes back, after
    // which the colours are due in rising order.
    const Strokes redsGone{sink(1), sink(kYellow), sink(2), sink(kYellow)};
    // The clearance adds 2 to 7 to the opening 6, making 33. In the tie player one stops at 6 + 2
    // + 3 + 4 + 5 = 20, then gives away 7 by touching the black with the pink on; player two adds
    // 6 and 7 and has 20 as well.
    const struct {
        const char* what;
        Strokes strokes;
        const char* expected;
        std::array<int, 2> scores;
        // Counted in points, not as a ball number: 1 is a red, 2 the yellow, 7 the black.
        int ballOn;
    } cases[] = {
        {"a red without a cushion", {touch(1)}, "P2", {0, 0}, 1},
        {"two reds", {sink(1).pot(2)}, "P1", {2, 0}, kAny},
        {"a red and the black", {sink(1), sink(kBlack)}, "P1, 21 back", {8, 0}, 1},
        {"nothing touched", {miss()}, "P2", {0, 4}, 1},
        {"the blue first with a red on", {touch(kBlue)}, "P2", {0, 5}, 1},
        {"a red and the black in one stroke", {sink(1).pot(kBlack)}, "P2, 21 back", {0, 7}, 1},
        {"another colour than the nominated", {sink(1), touch(kPink).pot(kBlue)}, "P2, 19 back", {1, 6}, 1},
        {"a scratch", {sink(1).scratch()}, "P2 in hand", {0, 4}, 1},
        {"the last red's colour comes back", redsGone, "P1, 16 back", {6, 0}, 2},
        {"then they stay down", redsGone + Strokes{sink(kYellow)}, "P1", {8, 0}, 3},
        {"unless out of order",
         redsGone + Strokes{sink(kYellow), sink(kGreen).pot(kPink)},
         "P2, 17 back, 20 back",
         {8, 7},
         3},
        {"a clearance", redsGone + sinkAll(kYellow, kBlack), "P1 wins", {33, 0}, 7},
        {"a tie",
         redsGone + sinkAll(kYellow, kBlue) +
             Strokes{touch(kBlack), touch(kPink), touch(kPink), sink(kPink), sink(kBlack)},
         "P2 wins",
         {20, 20},
         7},
    };
    for (const auto& c : cases) {
        const Played game = play(GAME_MODE::SNOOKER, c.strokes);
        EXPECT_EQ(summaryOf(game), c.expected) << c.what;
        EXPECT_EQ(game.rack.snooker.snookerScoresVal, c.scores) << c.what;
        EXPECT_EQ(game.rack.snooker.snookerTargetBall, c.ballOn) << c.what;
    }
}

TEST(Rules, TimeTrial) {
    // Rows share beginnings, so their differences show what one stroke does. After three pots and
    // a miss, a pot leads to 1375 points, factor 2.5 and 280 seconds, another miss to 750, 2 and
    // 270. A scratch after six pots takes the factor from 4 to 3.5 and the clock from 300 to 280.
    const struct {
        const char* what;
        Strokes strokes;
        int score;
        float multiplier;
        int seconds;
    } cases[] = {
        {"a miss at the start", {miss()}, 0, 1, 240},
        {"a streak pays when it ends", sinkAll(1, 3) + Strokes{miss(), sink(4)}, 1375, 2.5f, 280},
        {"and a second miss costs", sinkAll(1, 3) + Strokes{miss(), miss()}, 750, 2, 270},
        {"six in a row pay at once", sinkAll(1, 6), 1500, 4, 300},
        {"a scratch", sinkAll(1, 6) + Strokes{sink(7).scratch()}, 2500, 3.5f, 280},
        {"the second rack gives less time", sinkAll(1, 15) + Strokes{sink(1)}, 14500, 7, 399},
    };
    for (const auto& c : cases) {
        const Solo solo = play(GAME_MODE::TIME_TRIAL, c.strokes, MODE_TYPE::SOLO).rack.solo;
        // The expected factors are whole or half numbers, which a float holds exactly, so they can
        // be compared for equality.
        EXPECT_EQ(std::tuple(solo.scoreValue, solo.ttScoreMultiplier, solo.ttCurrentTime),
                  std::tuple(c.score, c.multiplier, c.seconds))
            << c.what;
    }
}

TEST(Rules, MatrixAndPractice) {
    // A scratch ends a MATRIX game but gives ball in hand in PRACTICE. Clearing fifteen balls ends
    // the first, while the second goes on to another rack.
    const struct {
        GAME_MODE mode;
        Strokes strokes;
        const char* expected;
        int score;
    } cases[] = {
        {GAME_MODE::MATRIX, {sink(5), sink(9), miss()}, "P1", 20},
        {GAME_MODE::MATRIX, {sink(5), sink(9), sink(3)}, "P1", 6},
        {GAME_MODE::MATRIX, {sink(5).scratch()}, "game over", 5},
        {GAME_MODE::MATRIX, sinkAll(1, 15), "game over", 1},
        {GAME_MODE::PRACTICE, {miss(), sink(8)}, "P1", 0},
        {GAME_MODE::PRACTICE, {miss().scratch()}, "P1 in hand", 0},
        {GAME_MODE::PRACTICE, sinkAll(1, 15), "next rack", 0},
    };
    for (const auto& c : cases) {
        const Played game = play(c.mode, c.strokes, MODE_TYPE::SOLO);
        EXPECT_EQ(summaryOf(game), c.expected);
        EXPECT_EQ(game.rack.solo.scoreValue, c.score) << c.expected;
    }
}

}  // namespace
