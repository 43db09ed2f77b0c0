/*
 * Connects the pause screen and the two result screens to the match beneath them, and fills them
 * from the table at each refresh. The titles, scores and button captions arrive as finished texts
 * in the menu's result, so the refresh methods only place them. Both results share the wiring of
 * ResultScreen, whose leave() either asks first or quits to the main menu.
 */
#include "match/legacy/screens/match_screens.h"

#include "framework/sound/sound_manager.h"
#include "match/legacy/avatars.h"
#include "match/legacy/menu_canvas.h"
#include "match/legacy/screens/info_screens.h"
#include "match/legacy/screens/message_box.h"
#include "match/legacy/screens/player_screens.h"
#include "match/legacy/screens/settings_screens.h"
#include "match/table.h"

namespace match {
using namespace engine;

PauseScreen::PauseScreen(Table& table, ui::Group& view) : MenuScreen(table, view, kShrinks) {
    MenuCanvas& canvas = table.menu.canvas();
    onTap("BG/ResumeBtn", [this] {
        table_.menu.switchScreen(LegacyMenu::kInGame);
        // The call is handed over to run after the animation, so that play does not go on beneath
        // a screen that is still shrinking.
        table_.menu.doThisAfterAnim({&table_.flow, &MatchFlow::pauseUnpauseGame});
    });
    onTap("BG/RestartBtn", [&canvas] { canvas.screen<messageBoxScript>().askRestartGame(); });
    onTap("BG/QuitBtn", [&canvas] { canvas.screen<messageBoxScript>().askQuitGame(); });
    onTap("BG/CueBtn", [&canvas] { canvas.screen<CueScreen>().onClickPauseSelectCueBtn(); });
    onTap("BG/CameraBtn", [this] { table_.cameras.onClickCameraBtn(); });
    onTap("BG/SettingsBtn", [&canvas] { canvas.screen<SettingsScreen>().goToSettings(); });
    leadsTo("BG/RulesBtn", RulesScreen::kName);
    leadsTo("BG/HelpBtn", HelpScreen::kName);
}

void PauseScreen::refresh() {
    // The mode's number is the page's number, so the pages of "mode" have to keep the order of the
    // enumerators.
    view().controller("mode").setPage(int(table_.rack.gameMode));
    // The bool picks the page: 0 without the top view, 1 with it.
    view().controller("topView").setPage(table_.cameras.isTopView());
    at("BG/Stats").setText(table_.menu.pauseStatsText);
}

ResultScreen::ResultScreen(Table& table, ui::Group& view) : MenuScreen(table, view, kShrinks) {
    onTap("BG/PlayAgainBtn", [this] { table_.setup.onClickPlayAgainBtn(); });
    onTap("BG/LeaveBtn", [this] { leave(); });
    float turn = 4;
    // The sign flips before each use, so neighbouring stars turn opposite ways: the first gets -4,
    // the second 4, the third -4.
    for (const auto& star : at<ui::Group>("BG/Stars").children()) animate(rotateObject(*star, turn = -turn));
}

void ResultScreen::leave() {
    MenuCanvas& canvas = table_.menu.canvas();
    // Only an undecided series that is not solo needs the question. A solo rack or a decided
    // series goes straight on to the main menu.
    if (!table_.rack.isSolo() && !table_.series.decided()) return canvas.screen<messageBoxScript>().askQuitGame();
    table_.flow.quitToMainMenu(false);
    playMusic(&SoundConfig::UIBGM);
    // This comes last and only on the way that really quits; askToRate then applies its own
    // conditions before it shows anything.
    canvas.ratePrompt.askToRate(table_.settings.startupCounter);
}

GameOverScreen::GameOverScreen(Table& table, ui::Group& view)
    : ResultScreen(table, view), gmOverWinnerParentTrans(&at<ui::Group>("BG/Winner")) {
    uiBobAnim crown(gmOverWinnerParentTrans->at("Crown"));
    crown.scaleSpeed = crown.rotateSpeed = 3;
    crown.scaleAmount = 0.06f;
    crown.rotateAmount = 5;
    animate(crown);
}

void GameOverScreen::refresh() {
    const ResultTexts& result = table_.menu.result;
    view().controller("decided").setPage(table_.series.decided());
    at("BG/Frame").setText(result.title);
    at("BG/RackText").setText(result.score);
    // The sign stands in for a missing score: any text in result.score hides it.
    at("BG/Versus").visible = result.score.empty();
    at("BG/PlayAgainBtn").setText(result.buttons[0]);
    at("BG/LeaveBtn").setText(result.buttons[1]);
    for (const int player : {PLAYER_1, PLAYER_2}) {
        // The player's number is both the index into the settings and the end of the card's name,
        // so the cards must be named after the values of PLAYER_1 and PLAYER_2.
        ui::Group& card = at<ui::Group>(fmt::format("BG/Player{}", player));
        card.setText(table_.settings.playerNames[player]);
        card.at<ui::Group>("Avatar").setIcon(portraitOf(table_.settings, player));
    }
    // The winner's number picks the card by the same naming, so a winner of 1 brings the crown's
    // parent to BG/Player1.
    moveMarker(*gmOverWinnerParentTrans, "BG/Player", table_.series.gameWinner);
}

void GameOverSoloScreen::refresh() {
    const ResultTexts& result = table_.menu.result;
    // The page follows the rack's mode, while the two scores below are ready texts that are not
    // worked out or compared here.
    view().controller("mode").setPage(int(table_.rack.gameMode));
    at("BG/Frame").setText(result.title);
    at("BG/Score").setText(result.score);
    at("BG/BestScore").setText(result.bestScore);
}

}  // namespace match
