/*
 * Turns a pull on the slider, the strike button or a flick into a power, and the power into a
 * stroke. The input handlers gather it in power_ and finish in hitTheBall. powerMeterActive_ gates
 * them: a stroke switches it off, so they strike nothing more until the meter is shown again.
 */
#include "match/aim/stroke.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/timers.h"
#include "framework/levels/level_static_data.h"
#include "match/rules/rules.h"
#include "match/table.h"

namespace match {
using namespace engine;
using KV::Scripts::module::Game::LevelStaticData;
namespace {

CONTROLS shootersControls(const Table& table) { return table.settings.controlMode[table.rack.currentTurn]; }

}  // namespace

void Stroke::hitTheBall(double shotPower) {
    if (table_.play.bGameOver) return;

    table_.undo.remember();
    // A quick player can be ready before the balls are released after a re-spot.
    table_.balls.setAllBallKinematic(false);
    const int aimedAt = table_.cueBall.launch(table_.guide.updateGuide(), shotPower);
    beginStroke(table_.rack, aimedAt);
    table_.play.ballIsStanding = table_.play.canRePlaceCueBall = false;

    table_.sounds.strike();
    UiTimers::get().once(0, {&table_.cue, &Cue::putAside});
    table_.guide.showGuideWithType(GUIDE_TYPE::NO);
    showPowerMeter(false);
    table_.tellDisplay(&MatchDisplay::SetActive, false);

    if (table_.play.aiPlaying) return;
    if (shootersControls(table_) == CONTROLS::SET_POWER) controlSetPowerLastPower = shotPower;
    if (shootersControls(table_) == CONTROLS::POWER_FLICK) showPowerFlickHelpHand = false;
}

void Stroke::showPowerMeter(bool val) {
    powerMeterActive_ = val;
    // A stroke hides the meter while the button may still be held, and holdAim then ignores the
    // release. Showing the meter again is what frees the camera.
    if (val) table_.aim.camCanRotate = true;
}

void Stroke::setInitialStrikePower() {
    setStrikePowerVal_SetPower(shootersControls(table_) == CONTROLS::SET_POWER ? controlSetPowerLastPower : 0);
}

void Stroke::holdAim(bool held) {
    if (powerMeterActive_) table_.aim.camCanRotate = !held;
}

void Stroke::setStrikePowerVal_SetPower(double val) { power_ = table_.cue.cueDistance = val; }

void Stroke::setPowerOnPointerUp() {
    constexpr double kMostLostOnBreak = 0.2, kGoldLevelBonus = 0.5;
    table_.indicators.stopHighlights();
    holdAim(false);
    // The pull is zeroed even when no stroke follows, so a second release without a new pull
    // strikes nothing.
    if (std::exchange(table_.cue.cueDistance, 0) == 0 || !powerMeterActive_) return;

    // With the full loss of 0.2, a power of 0.8 drops to 0.64. The bonuses are added afterwards,
    // so this loss does not shrink them.
    if (table_.rack.isFirstPole) power_ *= 1 - Random::get().uniform(0, kMostLostOnBreak);
    if (table_.series.isLevelOf(LevelType::Gold)) power_ += kGoldLevelBonus;
    power_ += LevelStaticData::get().PropertyAdded + LevelStaticData::GetRodProperty(LevelStaticData::kPowerBonus);
    hitTheBall(power_);
}

void Stroke::setPowerOnStrikeBtn() {
    if (powerMeterActive_) hitTheBall(power_);
}

/// The power is the deepest pull, and the stroke comes when the slider is flicked back.
void Stroke::setStrikePowerVal_PowerFlick(double val) {
    if (!powerMeterActive_) return;
    controlPowerFlickSliderVal = table_.cue.cueDistance = val;
    power_ = std::max(power_, val);
    if (val == 0) endFlick();
}

void Stroke::powerFlickOnPointerUp() {
    if (!powerMeterActive_) return;
    holdAim(false);
    endFlick();
}

void Stroke::endFlick() {
    // After a deepest pull of 0.8, letting go at 0.3 strikes with 0.8, but letting go at 0.5 only
    // cancels. With no pull at all, 0 < 0 fails and nothing is struck.
    if (controlPowerFlickSliderVal < power_ / 2) hitTheBall(power_);
    controlPowerFlickSliderVal = 0;
    setStrikePowerVal_SetPower(0);
}

void Stroke::powerMeterPowerFlickUpdate() {
    constexpr double kPace = 1.4, kCycle = 1.5, kHiddenPart = 0.5, kTravel = 250, kTop = -40;
    // Runs from -0.5 up to 1 and back. The hand is hidden up to 0, then moves from -40 to -290 at
    // the full pull.
    const double pull = pingPong(Clock::get().gameTime() * kPace, kCycle) - kHiddenPart;
    const bool shown = shootersControls(table_) == CONTROLS::POWER_FLICK && showPowerFlickHelpHand && pull > 0;
    helpHandPos = shown ? std::optional(kTop - kTravel * pull) : std::nullopt;
}

}  // namespace match
