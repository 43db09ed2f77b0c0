// Starting matches and racks. Nothing of an earlier rack survives into the next.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "match/rules/rack.h"
#include "match/table_part.h"

namespace match {

class RackSetup : public TablePart {
public:
    using TablePart::TablePart;

    void onClickStartGameBtn();
    void startNewGame();
    /// After a legacy result: the match's next rack, or a new match.
    void onClickPlayAgainBtn();

    /// Racks the same balls again, for another break.
    void replaceAllBalls();
    void soloModesNextRack();
    /// Takes balls, cue and guide off the table, and stops whatever was going on.
    void clearTable();

    /// Where a ball stands in this rack.
    const engine::Vec3& spotOf(int number) const { return ballPositions.at(number - 1); }
    /// Points the cue at the apex of a fresh random rack, or else at the mode's usual ball.
    void aimAtFirstBall();

private:
    void startGame();
    void setUpPoolRack();
    void setUpLevel();
    void chooseSpots();
    void shuffleEightBallRack();
    /// Puts the rack's balls on their spots, or hides them all.
    void activateBalls(bool show);

    std::array<engine::Vec3, TOTAL_SNOOKER_BALLS_COUNT> ballPositions{};
    /// By number; 0 once it has been aimed at.
    int firstBall = 0;
};

}  // namespace match
