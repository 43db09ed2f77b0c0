// Brings the rules to the table: tells them what the balls do, and carries out what they decide.
#pragma once

#include "match/balls/ball_set.h"
#include "match/rules/rules.h"
#include "match/table_part.h"

namespace match {

class Referee : public TablePart {
public:
    using TablePart::TablePart;

    void reset() { wedgedFor_ = 0; }
    /// Watches the time trial's clock, and for the balls to stop.
    void update();
    /// What is left of a time trial.
    int secondsLeft() const;

    void checkFirstLegalBallTouch(int intName);
    void holesTriggerOnEnter(const Ball& ball);
    /// Judges the stroke, and hands the table to whoever plays next.
    void onBallStand();
    /// A level with no ball left on the table is won, however they went.
    void endClearedLevel();

private:
    bool ballsHaveStopped();
    void announceEightOnBreak();
    void countCombo();
    void callReRack();
    void reSpot(const std::vector<int>& numbers);
    void snookerNonKinematicAfterReSpot();
    void announceTurn(const Verdict& verdict);
    void chargeLevelBudget(const Verdict& verdict);
    void prepareNextStroke(bool firstStroke);

    /// Seconds for which a ball has hung still in a pocket's mouth.
    double wedgedFor_ = 0;
};

}  // namespace match
