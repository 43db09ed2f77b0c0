// Snooker: a red, a colour, a red... and then the colours in order. The higher score wins.
#include <algorithm>

#include "match/rules/rule_set.h"

namespace match {
namespace {

constexpr int kRed = Snooker::kRed, kYellow = Snooker::kYellow, kBlack = Snooker::kBlack;
constexpr int kAnyColour = Snooker::kAnyColour;
constexpr int kLeastPenalty = 4;

void snookerGiveScorePoints(Rack& rack, TURN player, int value) { rack.snooker.snookerScoresVal[player] += value; }

/// A foul costs the value involved, but never less than four or more than the black.
void snookerGivePenaltyPoints(Rack& rack, int value) {
    // A value of 2 costs 4. The fouling player is still currentTurn here, since judgeStroke moves
    // the turn only after judge has run.
    snookerGiveScorePoints(rack, opponentOf(rack.currentTurn), std::clamp(value, kLeastPenalty, kBlack));
}

void score(Rack& rack) {
    Shot& shot = rack.shot;
    if (!shot.firstBallTouched) {
        shot.foulInThisTurn = true;
        // With nothing nominated this passes kRed, which the clamp raises to the least penalty.
        snookerGivePenaltyPoints(rack, shot.cueBallPotted ? 0 : rack.snooker.snookerNominatedBall);
    } else if (shot.foulInThisTurn) {
        const int potted = shot.ballPottedInThisTurn ? shot.snookerPointsCurShot : 0;
        snookerGivePenaltyPoints(rack, std::max(shot.snookerFirstTouchedBallNum, potted));
    } else {
        snookerGiveScorePoints(rack, rack.currentTurn, shot.snookerPointsCurShot);
    }
}

/// The colours stay down only when they are potted in order at the end.
void bringColoursBack(Rack& rack, Verdict& verdict) {
    const int on = rack.snooker.snookerTargetBall;
    const bool inOrder = !rack.snooker.redsLeft() && on != kAnyColour;
    if (inOrder && !rack.shot.foulInThisTurn) return;
    // After a foul in the final sequence only the colours from the one on upwards return; lower
    // ones were potted in order and stay down. If the last red went down in that foul, the target
    // is still kRed, hence the raise to kYellow.
    for (int colour = inOrder ? std::max(on, kYellow) : kYellow; colour <= kBlack; ++colour) {
        const int ball = Snooker::ballOf(colour);
        if (!rack.onTable[ball]) verdict.reSpot.push_back(ball);
        rack.onTable[ball] = true;
    }
}

int nextBallOn(const Rack& rack) {
    const int on = rack.snooker.snookerTargetBall;
    const bool scored = rack.shot.ballPottedInThisTurn && !rack.shot.foulInThisTurn;
    if (on == kRed && scored) return kAnyColour;
    // A missed colour leads back to red too. After the last red's free colour, potted or not, the
    // sequence starts at yellow.
    if (on == kRed || on == kAnyColour) return rack.snooker.redsLeft() ? kRed : kYellow;
    // judge returns before this when the black is on and down, so the sum never passes kBlack.
    return scored ? on + 1 : on;
}

struct SnookerRules final : RuleSet {
    int highestBall() const override { return TOTAL_SNOOKER_BALLS_COUNT; }

    bool isLegalFirstTouch(const Rack& rack, int ball) const override {
        const int on = rack.snooker.snookerTargetBall;
        return on == kAnyColour ? Snooker::valueOf(ball) != kRed : Snooker::valueOf(ball) == on;
    }

    void firstTouch(Rack& rack, int ball) const override {
        rack.shot.snookerFirstTouchedBallNum = Snooker::valueOf(ball);
        // kRed means that nothing was nominated, so the first ball touched becomes the choice.
        if (rack.snooker.snookerNominatedBall == kRed) rack.snooker.snookerNominatedBall = Snooker::valueOf(ball);
    }

    void pot(Rack& rack, int ball) const override {
        Snooker& frame = rack.snooker;
        Shot& shot = rack.shot;
        const int value = Snooker::valueOf(ball);
        // The test for zero points lets only the first ball down count as the chosen colour; a
        // second colour in the same stroke is a foul. With red on, two reds are both legal.
        const bool nominated = value != kRed && value == frame.snookerNominatedBall && shot.snookerPointsCurShot == 0;
        const bool legal = frame.snookerTargetBall == kAnyColour ? nominated : value == frame.snookerTargetBall;

        (legal ? shot.ballPottedInThisTurn : shot.foulInThisTurn) = true;
        shot.snookerPointsCurShot += value;
        // Counted even on a foul, as reds never come back.
        if (value == kRed) ++frame.snookerRedPottedCount;
    }

    void judge(Rack& rack, Verdict& verdict) const override {
        Snooker& frame = rack.snooker;
        score(rack);
        // Checked after scoring, so that the black's points or a penalty count, and before
        // bringColoursBack, which would put a fouled black back.
        if (frame.snookerTargetBall == kBlack && !rack.onTable[Snooker::ballOf(kBlack)]) {
            // House rule: a tie goes to the second player.
            verdict.outcome = Verdict::Outcome::Won;
            verdict.winner = frame.snookerScoresVal[PLAYER_1] > frame.snookerScoresVal[PLAYER_2] ? PLAYER_1 : PLAYER_2;
            return;
        }
        bringColoursBack(rack, verdict);
        frame.snookerTargetBall = nextBallOn(rack);
        // Clears the nomination, so that the next stroke can make its own.
        frame.snookerNominatedBall = kRed;
    }

    bool demandsCushions() const override { return false; }
    bool anyFoulGivesBallInHand() const override { return false; }
};

}  // namespace

const RuleSet& snookerRules() {
    static const SnookerRules rules;
    return rules;
}

}  // namespace match
