#include "app/wiring.h"

#include "app/start_up.h"
#include "engine/scene/template.h"
#include "framework/levels/level_manager.h"
#include "framework/sound/sound_manager.h"
#include "match/table/table.h"

namespace app {

void registerComponents() {
    engine::ComponentTypes::get().add<KV::Scripts::module::Game::LevelManager>("levelManager");
    engine::ComponentTypes::get().add<SoundManager>("soundManager");
    engine::ComponentTypes::get().add<StartUp>("startUp");
    engine::ComponentTypes::get().add<match::Table>("table");
}

}  // namespace app
