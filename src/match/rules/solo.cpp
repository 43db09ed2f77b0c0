// The games for one player: time trial, matrix and practice.
#include <algorithm>

#include "match/rules/rule_set.h"

namespace match {
namespace {

bool tableCleared(const Rack& rack) { return rack.ballsPottedCount == TOTAL_POOL_BALLS_COUNT; }

/// Score against the clock. Pots buy time, and streaks raise the multiplier.
struct TimeTrial final : RuleSet {
    static constexpr float kPointsPerBall = 250;
    static constexpr int kSecondsPerBallInFirstRack = 10;
    static constexpr int kScratchSeconds = 30;
    static constexpr float kMultiplierStep = 0.5f;
    static constexpr size_t kFullStreak = 6;

    static void lowerMultiplier(Solo& solo) {
        solo.ttScoreMultiplier = std::max(solo.ttScoreMultiplier - kMultiplierStep, 1.0f);
    }

    void pot(Rack& rack, int ball) const override {
        Solo& solo = rack.solo;
        rack.shot.ballPottedInThisTurn = true;
        // At a multiplier of 1.5 a ball is worth 375.
        solo.scoreValue = int(float(solo.scoreValue) + solo.ttScoreMultiplier * kPointsPerBall);
        // With ttCurrentRackNum at 3 a pot adds 7 seconds; from 9 on it adds 1.
        solo.ttCurrentTime += std::max(kSecondsPerBallInFirstRack - solo.ttCurrentRackNum, 1);
        solo.ttBackToBackPots.push_back(ball);
    }

    void scratch(Rack& rack) const override {
        rack.solo.ttCurrentTime -= kScratchSeconds;
        rack.solo.ttBackToBackPots.clear();
        lowerMultiplier(rack.solo);
    }

    void judge(Rack& rack, Verdict& verdict) const override {
        Solo& solo = rack.solo;
        if (tableCleared(rack)) {
            ++solo.ttCurrentRackNum;
            // There is no return here: the streak is still settled below, and one short of six
            // carries over into the next rack, as reRack leaves it alone.
            verdict.outcome = Verdict::Outcome::NextRack;
        }
        const size_t streak = solo.ttBackToBackPots.size();
        // A streak counts balls across strokes and is paid out when a stroke pots nothing or the
        // count reaches six. Three single pots and then a miss lift 1.0 to 2.5; five balls and
        // then two in one stroke pay for seven, which adds 3.5.
        if (rack.shot.ballPottedInThisTurn && streak < kFullStreak) return;
        if (streak == 0) lowerMultiplier(solo);
        solo.ttScoreMultiplier += float(streak) * kMultiplierStep;
        solo.ttBackToBackPots.clear();
    }
};

/// A higher ball than the last multiplies the score by the difference; a lower one divides it by its number.
struct Matrix final : RuleSet {
    void pot(Rack& rack, int ball) const override {
        int& score = rack.solo.scoreValue;
        std::vector<int>& order = rack.solo.matrixBallsPottedArray;
        if (score == 0 || order.empty()) {
            score += ball;
        } else {
            // A 3 and then a 7 give 3 * 4 = 12, and a 5 after that gives 12 / 5 = 2, the remainder
            // lost. If the score falls to 0, the next ball adds its number instead.
            score = ball > order.back() ? score * (ball - order.back()) : score / ball;
        }
        order.push_back(ball);
    }

    void scratch(Rack& rack) const override { --rack.solo.matrixLivesLeft; }

    void judge(Rack& rack, Verdict& verdict) const override {
        // A cleared table ends the game too, so matrix lasts one rack.
        if (rack.solo.matrixLivesLeft < 1 || tableCleared(rack)) verdict.outcome = Verdict::Outcome::GameOver;
    }
};

struct Practice final : RuleSet {
    void judge(Rack& rack, Verdict& verdict) const override {
        if (!tableCleared(rack)) return;
        ++rack.solo.practiceCurRackNum;
        verdict.outcome = Verdict::Outcome::NextRack;
    }
};

}  // namespace

const RuleSet& timeTrialRules() {
    // One instance serves every rack, so a rule set must keep no state of its own.
    static const TimeTrial rules;
    return rules;
}

const RuleSet& matrixRules() {
    static const Matrix rules;
    return rules;
}

const RuleSet& practiceRules() {
    static const Practice rules;
    return rules;
}

}  // namespace match
