/*
 * Joins a slider and a strike button to the table's stroke, in both directions. Touches go from
 * the widgets to Stroke by one of two routes, and flicks() chooses the route anew at each event.
 * update() goes the other way and writes the state of the stroke and the cue back into the
 * widgets. Moving or releasing the slider and clicking the button all end in
 * hideControlsOnceStruck, which clears the aids to aiming once the meter is no longer active.
 */
#include "match/legacy/power_meter.h"

#include <cmath>

#include "match/legacy/extension_methods.h"
#include "match/table.h"

namespace match {
using namespace engine;

PowerMeter::PowerMeter(Table& table, ui::Group& view)
    : table_(table), view_(&view), slider_(&view.at<ui::Slider>("Slider")) {
    slider_->onTouchBegin.add({this, &PowerMeter::press});
    slider_->onChanged.add({this, &PowerMeter::slide});
    slider_->onReleased.add({this, &PowerMeter::release});

    ui::Widget& button = view.at("StrikeBtn");
    button.onTouchBegin.add({&table.stroke, &Stroke::setPowerStrikeBtnOnPointerDown});
    button.onTouchEnd.add({&table.stroke, &Stroke::setPowerStrikeBtnOnPointerUp});
    button.onClick.add({this, &PowerMeter::strike});
}

bool PowerMeter::flicks() const {
    // The mode is kept for each player, so the answer may change with the turn while the same
    // slider stays in use.
    return table_.settings.controlMode[table_.rack.currentTurn] == CONTROLS::POWER_FLICK;
}

void PowerMeter::update() {
    constexpr float kNearlyGone = 0.95f;
    const Stroke& stroke = table_.stroke;
    const bool wanted =
        stroke.powerMeterActive() && table_.menu.hasOwnPowerMeter() && table_.gameui && !tableIsCovered();
    uiAnimatorPowerMeter.target = wanted ? 0 : 1;
    const float gone = uiAnimatorPowerMeter.advance();
    kSlidesLeft.pose(*view_, gone);
    // Touches stop as soon as the meter is not wanted, but it stays visible until it is 95% gone,
    // so that it is seen sliding out.
    view_->visible = gone < kNearlyGone;
    view_->touchable = wanted;
    // While it slides away, the contents keep their last values.
    if (!wanted) return;

    view_->controller("flick").setPage(flicks());
    // cueDistance is a fraction of the slider's range: with a maximum of 100, 0.4 puts the handle
    // at 40. slide() divides by the same maximum on the way back.
    slider_->setValue(table_.cue.cueDistance * slider_->max());
    view_->at("StrikeBtn").setEnabled(stroke.strikePowerVal() > 0);
    view_->at("Value").visible = stroke.powerValDisplayShown;
    view_->at("Value").setText(std::to_string(std::lround(stroke.strikePowerVal() * slider_->max())));
    view_->at("HelpHand").visible = stroke.helpHandPos && !stroke.powerValDisplayShown;
    ExtensionMethods::SetAnchoredPositionY(view_->at("HelpHand"), -float(stroke.helpHandPos.value_or(0)));
}

void PowerMeter::press() {
    flicks() ? table_.stroke.powerFlickOnPointerDown() : table_.stroke.setPowerOnPointerDown();
    table_.stroke.showPowerValDisplay(true);
}

void PowerMeter::slide() {
    // A drag can outlast the active meter; its values are then dropped.
    if (!table_.stroke.powerMeterActive()) return;
    const double val = slider_->value() / slider_->max();
    flicks() ? table_.stroke.setStrikePowerVal_PowerFlick(val) : table_.stroke.setStrikePowerVal_SetPower(val);
    hideControlsOnceStruck();
}

void PowerMeter::release() {
    if (flicks()) {
        table_.stroke.powerFlickOnPointerUp();
        // Let go, the flick slider springs back, even when it could no longer strike.
        slider_->setValue(0);
    } else {
        // Outside flick mode, letting go of the slider makes the same call as letting go of the
        // strike button.
        table_.stroke.setPowerStrikeBtnOnPointerUp();
    }
    table_.stroke.showPowerValDisplay(false);
    hideControlsOnceStruck();
}

void PowerMeter::strike() {
    table_.stroke.setPowerOnStrikeBtn();
    hideControlsOnceStruck();
}

void PowerMeter::hideControlsOnceStruck() {
    // An active meter means that no strike has been made, so the callers can run this after every
    // event without checking first.
    if (table_.stroke.powerMeterActive()) return;
    table_.cue.cueDistance = 0;
    table_.indicators.stopHighlights();
    table_.tellDisplay(&MatchDisplay::SetActive, false);
}

}  // namespace match
