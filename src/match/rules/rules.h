// The rules, on plain state. The table reports what happens during a stroke and asks for a verdict when the balls stop.
#pragma once

#include <vector>

#include "match/rules/rack.h"

namespace match {

/// What the table must do about a stroke.
struct Verdict {
    enum class Outcome {
        PlayOn,
        /// The break did not count: the same player breaks again.
        ReRack,
        /// A solo player has cleared the table and goes on with a new rack.
        NextRack,
        /// `winner` has won the rack.
        Won,
        /// A solo game has run out.
        GameOver,
    };

    Outcome outcome = Outcome::PlayOn;
    TURN winner = PLAYER_1;
    /// Potted balls that come back, in this order.
    std::vector<int> reSpot;
    bool groupsFixed = false;
    bool turnPassed = false;
    bool ballInHand = false;
};

Rack newRack(GAME_MODE mode, MODE_TYPE type, int snookerReds);
/// Puts the balls back for another break within the same rack's game.
void reRack(Rack& rack);

/// `aimedAt` is the ball that the stroke should touch first, or 0.
void beginStroke(Rack& rack, int aimedAt);
void checkFirstLegalBallTouch(Rack& rack, int ball);
void potBall(Rack& rack, int ball);
void potCueBall(Rack& rack);
/// Scores the stroke and moves the turn.
Verdict judgeStroke(Rack& rack);

/// Whether the shooter may touch this ball first.
bool isLegalFirstTouch(const Rack& rack, int ball);

}  // namespace match
