#include "app/table_host.h"

#include "engine/core/timers.h"
#include "framework/levels/level_static_data.h"
#include "framework/screen/layer_manager.h"
#include "modes/display/game_ui.h"

namespace app {
using namespace KV::Scripts::module::Game;

match::MatchDisplay& GameTableHost::openDisplay(mainScript& main) {
    GameUI& display = openScreen<GameUI>();
    display.SetMainScript(main);
    return display;
}

/// There is no home screen yet: the game goes straight to a match against the computer.
engine::Handle<BaseSprite> GameTableHost::openHome(mainScript& main) {
    LevelStaticData::ResetAIInfo();
    main.setGameMode(int(GAME_MODE::EIGHT_BALL));
    main.setModeType(int(MODE_TYPE::SINGLE_PLAYER));
    main.onClickStartGameBtn();
    return nullptr;
}

void GameTableHost::openVersusResult(mainScript& main, TURN /*winner*/) {
    engine::UiTimers::get().once(1, {&main, &mainScript::BackToLoginUI});
}

}  // namespace app
