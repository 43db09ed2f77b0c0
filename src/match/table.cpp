/*
 * Runs one frame of a match by calling the workers in a fixed order, and offers helpers that act
 * across them. Sounds and the menu run even while the game is paused or over; the referee and
 * aiming need the in-game screen as well.
 */
#include "match/table.h"

#include "engine/core/timers.h"
#include "engine/scene/scene.h"

namespace match {

// Each part enters itself here for cancelPendingCalls, so parts_ must be constructed before the
// workers.
TablePart::TablePart(Table& table) : table_(table) { table.parts_.emplace_back(this); }

Table::Table(mainScript& owner, TableHost& outside)
    : main(owner),
      host(outside),
      kzHighScoresComp(&engine::sceneObject("HighScoresScriptObj").require<kzHighScoresScript>()) {}

void Table::update() {
    sounds.update();
    menu.updateMenuSystem();
    if (play.bGamePaused || play.bGameOver) return;

    if (menu.curScreen == LegacyMenu::kInGame) {
        if (mayStrike()) {
            stroke.powerMeterPowerFlickUpdate();
            aim.tapToAim();
        }
        referee.update();
        // Tested again after the referee, so that a finished game stops aim, cue and cameras
        // within the same frame.
        if (play.bGameOver) return;

        aim.readTouch();
        if (play.bBallInHand) {
            hand.update();
        } else {
            aim.turn();
            cue.followAim();
            cameras.followAim();
            if (play.ballIsStanding) guide.updateGuide();
        }
        cueBall.easeMesh();
    }
    cue.ease();
    cameras.follow();
}

bool Table::mayStrike() const {
    return play.bTossDone && play.ballIsStanding && play.ballsReplaced && !play.bBallInHand && !play.aiPlaying &&
           !aim.spinSetOn;
}

void Table::showTurnControls() {
    guide.showGuideWithType(settings.guideType);
    cue.toggleSelectedCue(true);
    stroke.showPowerMeter(true);
    // The display puts its spin thumb back to rest, and the ball must have no spin that the thumb does not show.
    aim.resetSpinControl();
    tellDisplay(&MatchDisplay::SetActive, true);
}

void Table::cancelPendingCalls() {
    // A part's delayed calls may wait in either set of timers, so both are cleared.
    for (const auto& part : parts_) {
        engine::GameTimers::get().cancelAllOf(*part);
        engine::UiTimers::get().cancelAllOf(*part);
    }
}

}  // namespace match
