/*
 * Closes the rules on a click on the background or on the "RuleUIDipose" message, whose spelling
 * senders have to match.
 */
#include "modes/versus/pve_rule_ui.h"

namespace KV::Scripts::module::Game {

PVERuleUI::PVERuleUI() { createUIAsync("RuleUI", "PVERuleUI", {this, &PVERuleUI::onReady}); }

void PVERuleUI::AddEvents() { listen("RuleUIDipose", {this, &PVERuleUI::HideUI}); }

void PVERuleUI::onReady() { mainView->at("bg").onClick.add({this, &PVERuleUI::HideUI}); }

}  // namespace KV::Scripts::module::Game
