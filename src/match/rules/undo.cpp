/*
 * Puts the table back as it was before the last stroke. remember takes the snapshot,
 * CheckShowBackStep decides whether an offer is due, and BackStepCallBack either restores the
 * snapshot or lets the referee go on. offer raises unanswered_ and the first answer lowers it, so
 * a stroke cannot be both undone and judged.
 */
#include "match/rules/undo.h"

#include "framework/levels/level_static_data.h"
#include "match/table.h"
#include "native/sdk_manager.h"

namespace match {
using KV::Scripts::module::Game::LevelStaticData;

void Undo::remember() {
    before_ = {table_.rack, {}, table_.balls.cue.position(), table_.cue.yaw()};
    for (const Ball& ball : table_.balls.all()) {
        before_.preBallPostions.push_back(ball.onTable() ? std::optional(ball.position()) : std::nullopt);
    }
}

bool Undo::CheckShowBackStep() const {
    const Rack& rack = table_.rack;
    // Has to be asked before judgeStroke, which may hand currentTurn to the other player.
    if (rack.currentTurn != PLAYER_1 || rack.isFirstPole || table_.series.isLevelOf(LevelType::Gold)) return false;
    const bool eightBallFoul = rack.gameMode == GAME_MODE::EIGHT_BALL && rack.shot.foulInThisTurn;
    // Whatever went down was touched, however lightly.
    const bool missed = !rack.shot.firstBallTouched && rack.ballsPottedCount == before_.rack.ballsPottedCount;
    return (eightBallFoul || missed) && !LevelStaticData::get().NoStepBack && SDKManager::IsAdReady(kUndoVideo);
}

void Undo::offer() {
    // Raised before the offer opens, so an answer that comes at once still counts.
    unanswered_ = true;
    offer_ = table_.host.openUndoOffer(table_.main, {this, &Undo::BackStepCallBack});
}

void Undo::withdraw() {
    if (offer_) offer_->dispose();
}

bool Undo::declineUnanswered() {
    if (!unanswered_) return false;
    BackStepCallBack(false, false);
    return true;
}

void Undo::reset() {
    withdraw();
    // withdraw leaves this up, and declineUnanswered would then still answer for the dropped
    // offer.
    unanswered_ = false;
}

void Undo::BackStepCallBack(bool accepted, bool resetCueBall) {
    if (table_.play.bGameOver || !std::exchange(unanswered_, false)) return;
    accepted ? BackStep(resetCueBall) : table_.referee.onBallStand();
}

/// The stroke is never judged, so it costs neither the turn nor any of a level's budget.
void Undo::BackStep(bool resetCueBall) {
    // Read before the rack is restored, which replaces this stroke's shot record.
    const bool cueBallStays = !resetCueBall && !table_.rack.shot.cueBallPotted;
    table_.rack = before_.rack;
    for (size_t i = 0; i < before_.preBallPostions.size(); ++i) {
        // Relies on BallSet::all keeping its order and size since remember.
        if (const auto& spot = before_.preBallPostions[i]) table_.balls.all()[i].placeAt(*spot);
    }
    if (!cueBallStays) table_.balls.cue.placeAt(before_.prePostion);
    table_.cueBall.rest();

    table_.aim.resetSpinControl();
    table_.aim.setYaw(before_.yaw);
    table_.tellDisplay(&MatchDisplay::ResetCombo);
    table_.tellDisplay(&MatchDisplay::ShowBottomMsg, "继续击球");
    table_.showTurnControls();
}

}  // namespace match
