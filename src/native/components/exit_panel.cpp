/*
 * Wires the quit dialog's two buttons: one sets the device's quitRequested flag, the other only
 * hides the panel.
 */
#include "native/components/exit_panel.h"

#include "engine/core/device.h"

ExitPanel::ExitPanel(engine::ui::Group& panel) : panel_(&panel) {
    panel.at("BG/SureBtn").onClick.add({this, &ExitPanel::SureClick});
    panel.at("BG/CancelBtn").onClick.add({this, &ExitPanel::CancleClick});
}

void ExitPanel::SureClick() { engine::Device::get().quitRequested = true; }

void ExitPanel::CancleClick() {
    if (panel_) panel_->visible = false;
}
