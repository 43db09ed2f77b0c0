/*
 * Answers the table's requests by opening screens, and passes its racking and tutorial events to
 * the guide manager. The table hands itself in wherever a screen needs it, and gets back the
 * display or a handle where it has to keep hold of the screen.
 */
#include "app/table_host.h"

#include "framework/screen/layer_manager.h"
#include "modes/display/game_ui.h"
#include "modes/map/enter_level_ui.h"
#include "modes/results/back_step_ui.h"
#include "modes/tutorial/guide_manager.h"
#include "modes/versus/pvp_result_ui.h"
#include "screens/home/login_ui.h"

namespace app {
using namespace KV::Scripts::module::Game;

match::MatchDisplay& GameTableHost::openDisplay(mainScript& main) {
    GameUI& display = openScreen<GameUI>();
    display.SetMainScript(main);
    return display;
}

engine::Handle<BaseSprite> GameTableHost::openHome(mainScript& main) { return &openScreen<LoginUI>(main); }

engine::Handle<BaseSprite> GameTableHost::openUndoOffer(mainScript& main, match::BackStepCallback answer) {
    BackStepUI& offer = openScreen<BackStepUI>(main);
    // Set after the screen has opened, so the callback is not there yet while openScreen runs.
    offer.callBack = std::move(answer);
    return &offer;
}

void GameTableHost::openVersusResult(mainScript& main, TURN winner) { openScreen<PVPResultUI>(main, winner); }

void GameTableHost::openLevelMap(mainScript& main) { openScreen<EnterLevelUI>().main = &main; }

// A forced rack does not check the guide.
void GameTableHost::onLevelRacked(const LevelInfo& /*level*/, bool forced) {
    if (!forced) GuideManager::GetInstance().CheckGuide();
}

void GameTableHost::onPoolRacked() { GuideManager::GetInstance().leaveLevels(); }

// The result is the guide manager's own answer for that kind and value.
bool GameTableHost::completeTutorialStep(int kind, const std::string& value) {
    return GuideManager::GetInstance().complete(kind, value);
}

}  // namespace app
