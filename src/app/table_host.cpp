#include "app/table_host.h"

#include "engine/core/timers.h"
#include "framework/screen/layer_manager.h"
#include "modes/display/game_ui.h"
#include "screens/home/login_ui.h"

namespace app {
using namespace KV::Scripts::module::Game;

match::MatchDisplay& GameTableHost::openDisplay(mainScript& main) {
    GameUI& display = openScreen<GameUI>();
    display.SetMainScript(main);
    return display;
}

engine::Handle<BaseSprite> GameTableHost::openHome(mainScript& main) { return &openScreen<LoginUI>(main); }

void GameTableHost::openVersusResult(mainScript& main, TURN /*winner*/) {
    engine::UiTimers::get().once(1, {&main, &mainScript::BackToLoginUI});
}

}  // namespace app
