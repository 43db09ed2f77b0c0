/*
 * Pulling the slider sets the strike's power and shows it on a bar, and letting go plays the
 * stroke. The slider reports the press and the changes, but the release comes from the stage, so
 * isClickSlider remembers whether it ends a pull.
 */
#include "modes/display/power_slider.h"

#include <cmath>

#include "engine/ui/stage.h"
#include "framework/levels/level_static_data.h"
#include "modes/tutorial/guide_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;

PowerSlider::PowerSlider(ui::Group& view, mainScript& main)
    : main_(&main), slider_(&view.at<ui::Slider>("powerSlider")), powerBar_(&view.at<ui::Group>("powerBar")) {
    slider_->onTouchBegin.add({this, &PowerSlider::SliderDown});
    slider_->onChanged.add({this, &PowerSlider::ChangePower});
    ui::Stage::get().onTouchEnd.add({this, &PowerSlider::SliderUp});
}

void PowerSlider::close() { ui::Stage::get().onTouchEnd.remove({this, &PowerSlider::SliderUp}); }

void PowerSlider::SliderDown() {
    isClickSlider = true;
    main_->setPowerOnPointerDown();
}

void PowerSlider::ChangePower() {
    const float percent = float(slider_->value());
    // The boost goes into the number on show; the main script gets the plain share of the pull. At
    // 50.7 with a boost of 1.25 the text reads 63, from 50 * 1.25 rounded up, and the script
    // receives 0.507.
    const float boost =
        1 + LevelStaticData::get().PropertyAdded + LevelStaticData::GetRodProperty(LevelStaticData::kPowerBonus);
    powerBar_->visible = true;
    powerBar_->at<ui::ProgressBar>("bar").setValue(percent);
    powerBar_->at("powerTxt").setText(std::to_string(int(std::ceil(std::trunc(percent) * boost))));
    main_->setStrikePowerVal_SetPower(percent / 100);
}

void PowerSlider::SliderUp() {
    if (!slider_) return;
    powerBar_->visible = false;
    slider_->setValue(0);
    // Releases elsewhere on the stage stop here, and clearing the flag in the same step lets one
    // press cause one strike.
    if (!std::exchange(isClickSlider, false)) return;
    // When this completes the tutorial's strike step, its fixed power replaces the player's, which
    // must happen before the pointer-up call below.
    if (GuideManager::GetInstance().complete(GuideAction::kStrike, std::to_string(GuideAction::kPower))) {
        main_->setStrikePowerVal_SetPower(GuideAction::kPower / 100.0f);
    }
    main_->setPowerOnPointerUp();
}

}  // namespace KV::Scripts::module::Game
