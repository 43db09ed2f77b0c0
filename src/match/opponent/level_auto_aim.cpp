/*
 * Turns the cue to a pot for the player when a level still has aims left and no wait is running,
 * and otherwise falls back to aiming at the rack.
 */
#include "match/opponent/level_auto_aim.h"

#include "match/opponent/pot_search.h"
#include "match/table.h"

namespace match {

void LevelAutoAim::beginLevel(const LevelInfo& level) {
    AutoTargetNum = level.AutoTargetNum;
    AutoTargetDelay = 0;
    AutoTarget = level.AutoTarget;
}

void LevelAutoAim::aim() {
    if (AutoTargetNum < 1 || AutoTargetDelay > 0) {
        // With a level delay of 2, the two stops after an aim count 2 to 1 to 0 and aim at the
        // rack, and the third searches again.
        --AutoTargetDelay;
        return table_.aim.aimAtRack();
    }

    std::vector<Ball> candidates = table_.balls.all();
    // The level's ball takes the first candidate's place, since the search goes in list order. The
    // exchange clears the handle, so it is used for one search even if that finds nothing.
    if (const auto first = std::exchange(AutoTarget, nullptr)) candidates.front() = Ball(*first);
    const auto pot = AIFindTargetBallBest(table_.balls.cue.position(), candidates, table_.furniture.autoHolesTrigger);
    // A failed search costs no aim and starts no wait, so the next stop tries again.
    if (!pot) return table_.aim.aimAtRack();

    table_.aim.holdFoundYaw(pot->yaw);
    --AutoTargetNum;
    AutoTargetDelay = table_.series.levelInfo->AutoTargetDelay;
}

}  // namespace match
