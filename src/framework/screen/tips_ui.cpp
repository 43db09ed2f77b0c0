/*
 * Shows a notice whose transition disposes it at the end.
 */
#include "framework/screen/tips_ui.h"

namespace KV::Scripts::module::Game {

TipsUI::TipsUI(std::string tip) : text(std::move(tip)) {
    // Comes after text is stored, because onReady runs inside this call.
    createUIAsync("CommonUI", "TipsUI", {this, &TipsUI::onReady});
}

void TipsUI::onReady() {
    auto& ui = mainView->at<engine::ui::Group>("ui");
    if (!text.empty()) ui.at("n0").setText(text);
    ui.transition("t0").play({this, &TipsUI::dispose});
}

}  // namespace KV::Scripts::module::Game
