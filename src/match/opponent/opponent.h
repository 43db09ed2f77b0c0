// The computer's visit to the table.
#pragma once

#include <optional>

#include "match/opponent/cut_choice.h"
#include "match/table_part.h"

namespace match {

/// Each step schedules the next on game time, so the computer pauses with the game: it takes the ball from the hand,
/// chooses a stroke, turns the cue until the stroke is right, draws back and strikes.
class Opponent : public TablePart {
public:
    using TablePart::TablePart;

    /// The turn has come to the computer.
    void beginVisit() { aiBallsPottedInThisTurn = 0; }
    /// Plays one stroke.
    void aiStart();
    void countPot();

private:
    void aiModeBasedCall();
    void aiPlaceBall();
    void aiPlaceBallNextStep();

    // Choosing
    void chooseStroke();
    void aiStepEightBall();
    void aiStepNineBall();
    void aiStepSnooker();
    bool playExactPot(const std::vector<int>& candidates);
    /// An easier opponent stops trying the promising pots once it has had its share, unless it is playing for the rack.
    void play(const std::optional<PotChoice>& choice, bool forTheRack = false);

    // Aiming
    void aiShoot(const engine::Vec3& pocket);
    void aiSetAngle();
    bool foreseesScratch() const;
    void aiReboundShot();
    void aiReboundTurningInvoke();
    /// A force of 0 is worked out from the distance.
    void aiJustHitTargetBall(double force = 0);
    void faceTarget();
    double forceToPot(const engine::Vec3& pocket) const;

    // Striking
    void aiCueAnimStart(double force);
    void aiAnimateCue();

    bool isEasy() const;
    const Ball& target() const;

    int aiBallsPottedInThisTurn = 0;
    /// The number of the ball being played.
    int aiBallNum = 1;
    engine::Vec3 aisaTargetHole{};
    /// Degrees a tick, with its direction.
    double aiTurningSpeed = 0;
    double turningFrom_ = 0;
    double aiHitForce = 0;
    double aiCueAnimValue = 0;
};

}  // namespace match
