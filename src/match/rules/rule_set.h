// What differs from one game to another. Each rule set has a file of its own; rules.cpp holds what they share.
#pragma once

#include "match/rules/rules.h"

namespace match {

struct RuleSet {
    /// The balls that are racked are numbered from 1 to this.
    virtual int highestBall() const { return TOTAL_POOL_BALLS_COUNT; }
    virtual bool isLegalFirstTouch(const Rack&, int /*ball*/) const { return true; }

    // While the stroke runs
    virtual void firstTouch(Rack&, int /*ball*/) const {}
    /// The ball is already off the table and counted.
    virtual void pot(Rack&, int /*ball*/) const {}
    virtual void scratch(Rack&) const {}

    // When the balls have stopped
    /// Wins, scores and re-spots; runs before the shared rules for the break, for fouls and for the turn.
    virtual void judge(Rack&, Verdict&) const {}
    /// Runs once the turn is decided.
    virtual void afterTurn(Rack&) const {}

    /// Whether a break must be strong enough, and a stroke without a pot must reach a cushion.
    virtual bool demandsCushions() const { return true; }
    /// Otherwise only a potted cue ball is taken in hand.
    virtual bool anyFoulGivesBallInHand() const { return true; }

protected:
    ~RuleSet() = default;
};

const RuleSet& eightBallRules();
const RuleSet& ukEightBallRules();
const RuleSet& nineBallRules();
const RuleSet& snookerRules();
const RuleSet& timeTrialRules();
const RuleSet& matrixRules();
const RuleSet& practiceRules();

}  // namespace match
