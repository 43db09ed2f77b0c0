/*
 * Shows the rules as pages, turned by two buttons, and closes on a click on the background.
 */
#include "modes/versus/pvp_rule_ui.h"

namespace KV::Scripts::module::Game {

PVPRuleUI::PVPRuleUI() { createUIAsync("RuleUI", "PVPRuleUI", {this, &PVPRuleUI::onReady}); }

void PVPRuleUI::onReady() {
    mainView->at("bg").onClick.add({this, &PVPRuleUI::dispose});
    mainView->at("view/preBtn").onClick.add({this, [this] { turnPage(-1); }});
    mainView->at("view/nextBtn").onClick.add({this, [this] { turnPage(1); }});
}

void PVPRuleUI::turnPage(int step) {
    const auto& view = mainView->at<engine::ui::Group>("view");
    const int page = view.controller("c1").page() + step;
    // Pages do not wrap: with three of them, 0 to 2, a step on from 2 gives 3 and a step back from
    // 0 gives -1, and both change nothing.
    if (page < 0 || page >= view.controller("c1").pageCount()) return;
    view.controller("c1").setPage(page);
    view.controller("c2").setPage(page);
    view.transition("turn").play();
}

}  // namespace KV::Scripts::module::Game
