// The steps of a visit, and the choice of a stroke. Aiming and striking are in opponent_stroke.cpp.
#include "match/opponent/opponent.h"

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/timers.h"
#include "framework/levels/level_static_data.h"
#include "match/measures.h"
#include "match/opponent/pot_search.h"
#include "match/table.h"

namespace match {
using namespace engine;
using KV::Scripts::module::Game::LevelStaticData;
namespace {

constexpr double kThinkingTime = 1;

// Snooker uses one of two spots, x at 3.7 or -3.7, and the first stroke takes the right one. UK
// 8-ball stays within 4.5 of the middle and up to 1 behind the head line, so z runs from -14.25 to
// -13.25. The other games keep behind the line only until a legal break, then use x and z within 8
// of the centre.
Vec3 spotInHand(const Rack& rack) {
    constexpr double kHalfOfTheD = 4.5, kMiddleOfTable = 8, kBehindTheLine = 1;
    Random& random = Random::get();
    if (rack.gameMode == GAME_MODE::SNOOKER) {
        const bool right = rack.strikeCount == 0 || random.coinFlip();
        return CUEBALL_START_SNOOKER_POS + kRight * (right ? kSnookerStartAside : -kSnookerStartAside);
    }
    const bool uk = rack.gameMode == GAME_MODE::UK_EIGHT_BALL;
    const double x = random.uniform(-1, 1) * (uk ? kHalfOfTheD : kMiddleOfTable);
    if (uk || !rack.legalBreakDone) return {x, kBallHeight, CUEBALL_START_POS.z - random.uniform(0, kBehindTheLine)};
    return {x, kBallHeight, random.uniform(-kMiddleOfTable, kMiddleOfTable)};
}

// Easy has had its share at 2 and medium at 10; hard has no limit.
bool hasHadItsShare(AI_DIFFICULTY difficulty, int potted) {
    constexpr int kEasyShare = 2, kMediumShare = 10;
    return difficulty != AI_DIFFICULTY::HARD &&
           potted >= (difficulty == AI_DIFFICULTY::EASY ? kEasyShare : kMediumShare);
}

}  // namespace

bool Opponent::isEasy() const { return table_.series.aiDifficulty == AI_DIFFICULTY::EASY; }

const Ball& Opponent::target() const { return table_.balls.numbered(aiBallNum); }

void Opponent::countPot() {
    // Adds one for a stroke, however many balls fell, and nothing until strikeCount has passed 1.
    if (table_.rack.shot.ballPottedInThisTurn && table_.rack.strikeCount > 1) ++aiBallsPottedInThisTurn;
}

void Opponent::aiStart() {
    table_.play.aiPlaying = Device::get().keepScreenAwake = true;
    table_.cue.cueDistance = 0;
    // With the ball in hand the balls are made kinematic, so placing the cue ball cannot push
    // them; otherwise they are released for the stroke.
    table_.balls.setAllBallKinematic(table_.play.bBallInHand);
    aiModeBasedCall();
}

// Runs twice when the ball is in hand: first it leads to placing the ball, then, after the
// put-down, to the stroke. That makes three waits instead of one. The guide appears only on the
// pass that leads to the stroke.
void Opponent::aiModeBasedCall() {
    const bool inHand = table_.play.bBallInHand;
    if (!inHand && table_.settings.showGuideForAI) table_.guide.showGuideWithType(table_.settings.guideType);
    GameTimers::get().once(kThinkingTime, {this, inHand ? &Opponent::aiPlaceBall : &Opponent::chooseStroke});
}

void Opponent::aiPlaceBall() {
    table_.cueBall.placeNear(spotInHand(table_.rack));
    GameTimers::get().once(kThinkingTime, {this, &Opponent::aiPlaceBallNextStep});
}

void Opponent::aiPlaceBallNextStep() {
    // bBallInHand has to be cleared by the time the next line reads it, or the ball would be
    // placed over again.
    table_.hand.putDown();
    aiModeBasedCall();
}

void Opponent::chooseStroke() {
    if (table_.rack.hasGroups()) return aiStepEightBall();
    table_.rack.gameMode == GAME_MODE::SNOOKER ? aiStepSnooker() : aiStepNineBall();
}

void Opponent::aiStepEightBall() {
    const Rack& rack = table_.rack;
    if (!rack.legalBreakDone) {
        aiBallNum = 1;
        return aiJustHitTargetBall();
    }
    const auto& pockets = table_.furniture.holesTriggerPos;
    // Playing for the rack lifts the limit on promising pots, so an easy opponent also goes for
    // the eight.
    if (rack.groups.cleared(PLAYER_2)) return play(aiTarget8Ball(table_.balls, pockets), true);

    std::vector<int> candidates = rack.ballsOf(PLAYER_2);
    // On an open table both groups are candidates for the exact search, but not the eight.
    if (!rack.groups.ballsAssigned) {
        candidates = rack.remaining(1, TOTAL_POOL_BALLS_COUNT);
        std::erase(candidates, kEight);
    }
    if (playExactPot(candidates)) return;
    // The exact search has found nothing. On an open table the rough choice then looks at one
    // group, picked by chance; if none of its balls will do, play() turns to a rebound.
    if (!rack.groups.ballsAssigned) candidates = rack.remaining(Random::get().coinFlip() ? SOLID : STRIPES);
    play(aiStepForBestBall(table_.balls, candidates, pockets));
}

void Opponent::aiStepNineBall() {
    // nineBallNextTarget counts from 0, so 0 means ball 1.
    aiBallNum = table_.rack.nineBallNextTarget + 1;
    if (!table_.rack.legalBreakDone) return aiJustHitTargetBall();
    play(aiStepForTargetBallOnly(table_.balls, aiBallNum, table_.furniture.holesTriggerPos));
}

void Opponent::aiStepSnooker() {
    constexpr int kCornerRed = 14;
    constexpr double kBreakForce = 0.4, kBreakFollow = 0.5;
    const Rack& rack = table_.rack;
    if (rack.strikeCount == 0) {
        table_.aim.spinValues.y = kBreakFollow;
        aiBallNum = kCornerRed;
        // The force is handed over because 0 would make aiJustHitTargetBall use its own break
        // force or the distance.
        return aiJustHitTargetBall(kBreakForce);
    }
    const int on = rack.snooker.snookerTargetBall;
    const auto& pockets = table_.furniture.holesTriggerPos;
    // A red or any colour leaves several balls to compare by angle; otherwise exactly one ball is
    // on and has to be played.
    const bool hasChoice = on == Snooker::kRed || on == Snooker::kAnyColour;
    play(hasChoice ? aiStepForBestBall(table_.balls, rack.snookerBallsOn(), pockets)
                   : aiStepForTargetBallOnly(table_.balls, Snooker::ballOf(on), pockets));
}

/// This is where the ladder's opponents differ: the lower the rung, the more often and the further they aim off.
bool Opponent::playExactPot(const std::vector<int>& candidates) {
    constexpr double kHalfDrawn = 0.5;
    std::vector<Ball> balls;
    for (const int number : candidates) balls.push_back(table_.balls.numbered(number));
    const auto pot = AIFindTargetBallBest(table_.balls.cue.position(), balls, table_.furniture.autoHolesTrigger);
    // Nothing on the table has been changed yet, so the caller can go on to the rough choice.
    if (!pot) return false;

    const LevelStaticData& ladder = LevelStaticData::get();
    // The error is multiplied by the pot's side, the way the cue turns from a full hit towards the
    // cut. A positive AIOffest therefore hits the ball thinner on either side.
    const double error = Random::get().uniform() < ladder.AIPer ? ladder.AIOffest * pot->side : 0;
    // Must be set before forceToPot, which measures its way through target().
    aiBallNum = pot->ball;
    table_.aim.setYaw(pot->yaw + error);
    // From 0.5 the cue needs 17 ticks of 0.03 to pass full draw, against 34 from rest.
    table_.cue.cueDistance = kHalfDrawn;
    aiCueAnimStart(forceToPot(pot->aimPoint));
    return true;
}

void Opponent::play(const std::optional<PotChoice>& choice, bool forTheRack) {
    if (!choice) return aiReboundShot();
    aiBallNum = choice->ball;
    // A medium opponent with 10 counted pots meets a promising ball almost full instead of potting
    // it. Unpromising choices are still shot at their pocket.
    const bool holdsBack =
        choice->promising && !forTheRack && hasHadItsShare(table_.series.aiDifficulty, aiBallsPottedInThisTurn);
    holdsBack ? aiJustHitTargetBall() : aiShoot(choice->pocket);
}

}  // namespace match
