// 9-ball: touch the lowest ball first; whoever pots the nine wins.
#include "match/rules/rule_set.h"

namespace match {
namespace {

struct NineBall final : RuleSet {
    int highestBall() const override { return kNine; }

    // The target is an index and the ball a number, so index 0 asks for ball 1.
    bool isLegalFirstTouch(const Rack& rack, int ball) const override { return ball == rack.nineBallNextTarget + 1; }

    void pot(Rack& rack, int /*ball*/) const override {
        rack.shot.ballPottedInThisTurn = true;
        // The potted ball is already off the table. With 1 down and 2 left, the target becomes
        // index 1; with nothing left it becomes 8, the nine's own index.
        const std::vector<int> left = rack.remaining(1, kNine);
        rack.nineBallNextTarget = (left.empty() ? kNine : left.front()) - 1;
    }

    void judge(Rack& rack, Verdict& verdict) const override {
        if (rack.onTable[kNine]) return;
        // Index 8 means that no lower ball was left after the last pot. The nine then ends the
        // rack despite a foul, and a potted cue ball gives the win to the opponent.
        const bool wasLast = rack.nineBallNextTarget + 1 == kNine;
        if (wasLast || !rack.shot.foulInThisTurn) {
            verdict.outcome = Verdict::Outcome::Won;
            verdict.winner = rack.shot.cueBallPotted ? opponentOf(rack.currentTurn) : rack.currentTurn;
        } else {
            // This only marks the rack; Referee::reSpot moves the ball.
            rack.onTable[kNine] = true;
            verdict.reSpot = {kNine};
        }
    }
};

}  // namespace

const RuleSet& nineBallRules() {
    static const NineBall rules;
    return rules;
}

}  // namespace match
