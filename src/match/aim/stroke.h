// Power, and the stroke itself.
#pragma once

#include <optional>

#include "match/table_part.h"

namespace match {

class Stroke : public TablePart {
public:
    using TablePart::TablePart;

    /// The one stroke of the game, for humans and the computer. A power of 1 is a full stroke without bonuses.
    void hitTheBall(double shotPower);

    /// A human may strike only while the meter shows.
    void showPowerMeter(bool val);
    bool powerMeterActive() const { return powerMeterActive_; }
    void setInitialStrikePower();
    void switchControls() { setInitialStrikePower(); }
    double strikePowerVal() const { return power_; }

    // The display's slider
    void setPowerOnPointerDown() { holdAim(true); }
    void setStrikePowerVal_SetPower(double val);
    void setPowerOnPointerUp();

    // The legacy canvas's strike button and flick slider
    void setPowerOnStrikeBtn();
    void setPowerStrikeBtnOnPointerDown() { holdAim(true); }
    void setPowerStrikeBtnOnPointerUp() { holdAim(false); }
    void powerFlickOnPointerDown() { holdAim(true); }
    void setStrikePowerVal_PowerFlick(double val);
    void powerFlickOnPointerUp();
    void powerMeterPowerFlickUpdate();
    void showPowerValDisplay(bool val) { powerValDisplayShown = val; }
    /// For the canvas: the height of the hand that teaches the flick, while it shows; and the power's label.
    std::optional<double> helpHandPos;
    bool powerValDisplayShown = false;

private:
    void holdAim(bool held);
    void endFlick();

    double power_ = 0;
    bool powerMeterActive_ = false;
    double controlSetPowerLastPower = 1;
    double controlPowerFlickSliderVal = 0;
    bool showPowerFlickHelpHand = true;
};

}  // namespace match
