/*
 * Keeps a rack's state in step with a stroke and asks the RuleSet that rulesOf picks for what
 * differs between modes. A stroke runs through beginStroke, then the touch and pot reports, then
 * judgeStroke, which decides the turn from what the reports left in rack.shot. beginStroke wipes
 * that record, so a stroke has to be judged before the next one begins. The rule sets are const,
 * and progress lives in the Rack.
 */
#include "match/rules/rules.h"

#include <algorithm>
#include <utility>

#include "match/rules/rule_set.h"

namespace match {
namespace {

using Outcome = Verdict::Outcome;

/// A break that pots nothing must send this many balls to a cushion.
constexpr int kLeastCushionsOnBreak = 4;

const RuleSet& rulesOf(const Rack& rack) {
    switch (rack.gameMode) {
        case GAME_MODE::EIGHT_BALL: return eightBallRules();
        case GAME_MODE::NINE_BALL: return nineBallRules();
        case GAME_MODE::UK_EIGHT_BALL: return ukEightBallRules();
        case GAME_MODE::TIME_TRIAL: return timeTrialRules();
        case GAME_MODE::MATRIX: return matrixRules();
        case GAME_MODE::PRACTICE: return practiceRules();
        case GAME_MODE::SNOOKER: return snookerRules();
        case GAME_MODE::Level: break;
    }
    // A level's goal and budget are kept by its display.
    static const struct : RuleSet {
        // With no balls to rack, reRack leaves a level's onTable alone.
        int highestBall() const override { return 0; }
    } anythingGoes;
    return anythingGoes;
}

/// Once 8-ball's groups are set, only the first player's own balls count for the combo.
bool countsForCombo(const Rack& rack, int ball) {
    if (rack.gameMode != GAME_MODE::EIGHT_BALL || !rack.groups.ballsAssigned) return true;
    return std::ranges::count(rack.ballsOf(PLAYER_1), ball) > 0;
}

bool breakCounts(const Shot& shot) {
    return shot.foulInThisTurn || shot.ballPottedInThisTurn || shot.railHitCountInThisShot() >= kLeastCushionsOnBreak;
}

// Without a pot, a stroke needs both a touched ball and a cushion. cueRailHit alone is enough for
// the cushion, but a touch with no cushion at all is feeble.
bool isFeeble(const Shot& shot) {
    const bool anyCushion = shot.cueRailHit || shot.railHitCountInThisShot() > 0;
    return !shot.ballPottedInThisTurn && !(shot.firstBallTouched && anyCushion);
}

}  // namespace

Rack newRack(GAME_MODE mode, MODE_TYPE type, int snookerReds) {
    Rack rack{.gameMode = mode, .modeType = type};
    rack.legalBreakDone = rack.isSolo() || !rulesOf(rack).demandsCushions();
    // Set before reRack, which reads it to decide which reds stay off.
    rack.snooker.snookerRedsSelected = snookerReds;
    reRack(rack);
    return rack;
}

void reRack(Rack& rack) {
    rack.strikeCount = 0;
    rack.ballsPottedCount = 0;
    rack.groups = {};
    rack.nineBallNextTarget = 0;
    rack.solo.matrixBallsPottedArray.clear();
    for (int ball = 1; ball <= rulesOf(rack).highestBall(); ++ball) {
        // With 6 reds selected, a red numbered 7 or more stays off the table.
        const bool spareRed = rack.gameMode == GAME_MODE::SNOOKER && Snooker::valueOf(ball) == Snooker::kRed &&
                              ball > rack.snooker.snookerRedsSelected;
        rack.onTable[ball] = !spareRed;
    }
}

void beginStroke(Rack& rack, int aimedAt) {
    ++rack.strikeCount;
    rack.shot = {};
    // While a red is on, aiming nominates nothing and the first touch settles it.
    if (aimedAt && rack.snooker.snookerTargetBall != Snooker::kRed) {
        rack.snooker.snookerNominatedBall = Snooker::valueOf(aimedAt);
    }
}

bool isLegalFirstTouch(const Rack& rack, int ball) { return rulesOf(rack).isLegalFirstTouch(rack, ball); }

void checkFirstLegalBallTouch(Rack& rack, int ball) {
    rack.shot.firstBallTouched = true;
    rulesOf(rack).firstTouch(rack, ball);
    if (!isLegalFirstTouch(rack, ball)) rack.shot.foulInThisTurn = true;
}

void potBall(Rack& rack, int ball) {
    if (countsForCombo(rack, ball)) ++rack.shot.inHoleNum;
    if (!rack.isLevel()) rack.onTable[ball] = false;
    ++rack.ballsPottedCount;
    rulesOf(rack).pot(rack, ball);
}

void potCueBall(Rack& rack) {
    rack.shot.foulInThisTurn = true;
    rack.shot.cueBallPotted = true;
    rulesOf(rack).scratch(rack);
}

Verdict judgeStroke(Rack& rack) {
    Verdict verdict;
    if (rack.strikeCount == 0) return verdict;

    const RuleSet& rules = rulesOf(rack);
    Shot& shot = rack.shot;
    rules.judge(rack, verdict);
    // A decided rack skips the turn change and afterTurn.
    if (verdict.outcome != Outcome::PlayOn) return verdict;

    if (!rack.isSolo()) {
        // Comes before the isFeeble check: a foul makes a break count, so a weak break flagged
        // there first would pass the turn instead of being replayed.
        if (!rack.legalBreakDone && !breakCounts(shot)) return {.outcome = Outcome::ReRack};
        rack.legalBreakDone = true;

        // The exchange stands first so that the schedule is dropped even on a foul; the groups
        // then stay open.
        if (std::exchange(rack.groups.assignBallsScheduled, false) && !shot.foulInThisTurn) {
            rack.groups.ballsAssigned = verdict.groupsFixed = true;
        }
        if (rules.demandsCushions() && isFeeble(shot)) shot.foulInThisTurn = true;

        verdict.turnPassed = shot.foulInThisTurn || !(shot.ballPottedInThisTurn || rack.groups.UK8BallFreeShotOn);
        if (verdict.turnPassed) rack.currentTurn = opponentOf(rack.currentTurn);
    }
    rules.afterTurn(rack);
    verdict.ballInHand = rules.anyFoulGivesBallInHand() ? shot.foulInThisTurn : shot.cueBallPotted;
    return verdict;
}

}  // namespace match
