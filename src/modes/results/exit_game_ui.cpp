/*
 * Confirms that the player wants to leave a match, then has the game display go back to the map or
 * the login screen. Whether levelInfo is empty decides both the wording and the way out.
 */
#include "modes/results/exit_game_ui.h"

#include "framework/sound/sound_manager.h"
#include "modes/display/game_ui.h"
#include "modes/shared/reports.h"

namespace KV::Scripts::module::Game {

ExitGameUI::ExitGameUI(std::shared_ptr<const LevelInfo> level, GameUI& display)
    : levelInfo(std::move(level)), gameui(&display) {
    createUIAsync("GameUI", "ExitGameUI", {this, &ExitGameUI::OnUIComplete});
}

void ExitGameUI::OnUIComplete() {
    mainView->at("txt").setText(levelInfo ? "确定放弃比赛吗" : "确定放弃比赛吗，对方直接获胜");
    // Chosen by the same test as the text, so BackToEnterLevel can rely on levelInfo being set.
    mainView->at("btn").onClick.add({this, levelInfo ? &ExitGameUI::BackToEnterLevel : &ExitGameUI::BackToLoginUI});
    mainView->at("cancel").onClick.add({this, &ExitGameUI::close});
}

void ExitGameUI::BackToEnterLevel() {
    reportLevel("pve_Quit", levelInfo->LevelID);
    close();
    // The display is held by a handle and may have gone in the meantime.
    if (gameui) gameui->BackToEnterLevel();
}

void ExitGameUI::BackToLoginUI() {
    reportVersusAndRung("pvp_Quit");
    close();
    if (gameui) gameui->BackToLoginUI();
}

void ExitGameUI::close() {
    playEffect(&SoundConfig::NorBtn);
    dispose();
}

}  // namespace KV::Scripts::module::Game
