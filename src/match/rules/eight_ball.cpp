// 8-ball and UK 8-ball: clear your group, then pot the eight.
#include "match/rules/rule_set.h"

namespace match {
namespace {

struct GroupRules : RuleSet {
    bool isLegalFirstTouch(const Rack& rack, int ball) const override {
        const Groups& groups = rack.groups;
        if (groups.UK8BallFirstFreeShot) return true;
        if (ball == kEight) return groups.cleared(rack.currentTurn);
        return !groups.ballsAssigned || groupOf(ball) == groups.ballsAssignment[rack.currentTurn];
    }

    /// House rule: a wrong first touch does not spoil a winning eight; only a scratch does.
    void judge(Rack& rack, Verdict& verdict) const override {
        if (rack.onTable[kEight]) return;
        const bool earned =
            rack.groups.ballsAssigned && rack.groups.cleared(rack.currentTurn) && !rack.shot.cueBallPotted;
        verdict.outcome = rack.legalBreakDone ? Verdict::Outcome::Won : Verdict::Outcome::ReRack;
        verdict.winner = earned ? rack.currentTurn : opponentOf(rack.currentTurn);
    }

    /// On an open table, the first ball down proposes its group to the shooter.
    static void potGroupBall(Rack& rack, int ball, bool mayPropose) {
        if (ball == kEight) return;
        Groups& groups = rack.groups;
        const BALLS group = groupOf(ball);
        if (mayPropose && !rack.isSolo() && !groups.ballsAssigned && !groups.assignBallsScheduled) {
            groups.ballsAssignment[rack.currentTurn] = group;
            groups.ballsAssignment[opponentOf(rack.currentTurn)] = group == SOLID ? STRIPES : SOLID;
            groups.assignBallsScheduled = true;
        }
        if (group == groups.ballsAssignment[rack.currentTurn]) rack.shot.ballPottedInThisTurn = true;
        ++groups.ballsPottedArray[group];
    }
};

/// The break decides no group, and any ball potted on it keeps the table.
struct EightBall final : GroupRules {
    void pot(Rack& rack, int ball) const override {
        if (rack.strikeCount == 1) rack.shot.ballPottedInThisTurn = true;
        potGroupBall(rack, ball, rack.legalBreakDone);
    }
};

/// A foul gives the opponent two visits instead of the ball in hand.
struct UkEightBall final : GroupRules {
    void pot(Rack& rack, int ball) const override { potGroupBall(rack, ball, true); }

    void afterTurn(Rack& rack) const override {
        Groups& groups = rack.groups;
        const bool foul = rack.shot.foulInThisTurn;
        groups.UK8BallFreeShotOn = foul || (groups.UK8BallFreeShotOn && rack.shot.ballPottedInThisTurn);
        groups.UK8BallFirstFreeShot = foul;
    }

    bool anyFoulGivesBallInHand() const override { return false; }
};

}  // namespace

const RuleSet& eightBallRules() {
    static const EightBall rules;
    return rules;
}

const RuleSet& ukEightBallRules() {
    static const UkEightBall rules;
    return rules;
}

}  // namespace match
