#include "app/table_host.h"

#include "framework/screen/layer_manager.h"
#include "modes/display/game_ui.h"
#include "modes/map/enter_level_ui.h"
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

void GameTableHost::openVersusResult(mainScript& main, TURN winner) { openScreen<PVPResultUI>(main, winner); }

void GameTableHost::openLevelMap(mainScript& main) { openScreen<EnterLevelUI>().main = &main; }

}  // namespace app
