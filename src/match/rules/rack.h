// Everything that the rules know about a rack. It is plain data with no scene behind it, so a copy is a snapshot.
// Balls go by their numbers, from 1.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "match/match_types.h"

namespace match {

inline constexpr int TOTAL_POOL_BALLS_COUNT = 15;
inline constexpr int TOTAL_SNOOKER_BALLS_COUNT = 21;
inline constexpr int kEight = 8;
inline constexpr int kNine = 9;
inline constexpr int kGroupSize = 7;

/// What has happened in the stroke being played; each stroke starts from a new one.
struct Shot {
    /// A ball went down that lets the shooter go on.
    bool ballPottedInThisTurn = false;
    bool foulInThisTurn = false;
    bool firstBallTouched = false;
    bool cueBallPotted = false;
    bool cueRailHit = false;
    /// The object balls that have met a cushion, by number.
    std::bitset<TOTAL_SNOOKER_BALLS_COUNT + 1> railHitBallArray;
    /// Pots that count for the first player's combo.
    int inHoleNum = 0;

    /// The value of the first ball touched, and of all potted, legally or not.
    int snookerFirstTouchedBallNum = 0;
    int snookerPointsCurShot = 0;

    int railHitCountInThisShot() const { return int(railHitBallArray.count()); }
    bool isHole() const { return inHoleNum > 0; }
};

/// Solids and stripes, in both kinds of 8-ball.
struct Groups {
    std::array<BALLS, 2> ballsAssignment{SOLID, STRIPES};
    /// A pot has proposed the groups; they stand unless the stroke is a foul.
    bool assignBallsScheduled = false;
    bool ballsAssigned = false;
    /// By group, whoever potted them.
    std::array<int, 2> ballsPottedArray{};

    /// The shooter holds a second visit, and this is the stroke that may touch any ball first.
    bool UK8BallFreeShotOn = false;
    bool UK8BallFirstFreeShot = false;

    bool cleared(TURN player) const { return ballsPottedArray[ballsAssignment[player]] == kGroupSize; }
};

/// Not for the eight.
constexpr BALLS groupOf(int ball) { return ball < kEight ? SOLID : STRIPES; }
constexpr int firstBallOf(BALLS group) { return group == SOLID ? 1 : kEight + 1; }

struct Snooker {
    static constexpr int kRed = 1;
    static constexpr int kYellow = 2;
    static constexpr int kBlack = 7;
    static constexpr int kAnyColour = 99;

    /// The value of the ball on, or kAnyColour.
    int snookerTargetBall = kRed;
    /// The value of the colour that the shooter means; kRed while there is none.
    int snookerNominatedBall = kRed;
    int snookerRedsSelected = 3;
    int snookerRedPottedCount = 0;
    std::array<int, 2> snookerScoresVal{};

    bool redsLeft() const { return snookerRedPottedCount < snookerRedsSelected; }

    /// The reds are balls 1 to 15, the colours 16 to 21.
    static constexpr int valueOf(int ball) { return ball <= TOTAL_POOL_BALLS_COUNT ? kRed : ball - 14; }
    static constexpr int ballOf(int colour) { return colour + 14; }
};

/// Time trial, matrix and practice.
struct Solo {
    static constexpr int TIME_TRIAL_TOTAL_TIME = 240;
    static constexpr int MATRIX_DEFAULT_LIVES = 1;

    int scoreValue = 0;
    /// Racks cleared so far.
    int practiceCurRackNum = 0;
    int ttCurrentRackNum = 0;

    /// All the seconds granted, counted from the start of play.
    int ttCurrentTime = TIME_TRIAL_TOTAL_TIME;
    float ttScoreMultiplier = 1;
    /// The balls of the unbroken streak.
    std::vector<int> ttBackToBackPots;

    int matrixLivesLeft = MATRIX_DEFAULT_LIVES;
    /// In the order in which they went down.
    std::vector<int> matrixBallsPottedArray;
};

struct Rack {
    GAME_MODE gameMode = GAME_MODE::EIGHT_BALL;
    MODE_TYPE modeType = MODE_TYPE::SINGLE_PLAYER;
    TURN currentTurn = PLAYER_1;

    /// By number. Not kept in levels, where several balls can share a number.
    std::bitset<TOTAL_SNOOKER_BALLS_COUNT + 1> onTable;
    int strikeCount = 0;
    int ballsPottedCount = 0;
    /// The first stroke is still to come, or running.
    bool isFirstPole = true;
    bool legalBreakDone = false;

    /// Before the first stroke there is nothing to hold against the shooter.
    Shot shot{.ballPottedInThisTurn = true};
    Groups groups;
    /// The index (number - 1) of the lowest ball on the table.
    int nineBallNextTarget = 0;
    Snooker snooker;
    Solo solo;

    bool isSolo() const { return modeType == MODE_TYPE::SOLO; }
    bool isLevel() const { return gameMode == GAME_MODE::Level; }
    bool hasGroups() const { return gameMode == GAME_MODE::EIGHT_BALL || gameMode == GAME_MODE::UK_EIGHT_BALL; }
    bool computersTurn() const { return modeType == MODE_TYPE::SINGLE_PLAYER && currentTurn == PLAYER_2; }

    /// Those from `first` to `last` that are on the table.
    std::vector<int> remaining(int first, int last) const;
    std::vector<int> remaining(BALLS group) const {
        return remaining(firstBallOf(group), firstBallOf(group) + kGroupSize - 1);
    }
    /// What is left of the player's group, or the eight once that is cleared.
    std::vector<int> ballsOf(TURN player) const;
    std::vector<int> snookerBallsOn() const;
};

}  // namespace match
