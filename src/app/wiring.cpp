#include "app/wiring.h"

#include "engine/scene/template.h"
#include "framework/levels/level_manager.h"
#include "framework/sound/sound_manager.h"

namespace app {

void registerComponents() {
    engine::ComponentTypes::get().add<KV::Scripts::module::Game::LevelManager>("levelManager");
    engine::ComponentTypes::get().add<SoundManager>("soundManager");
}

}  // namespace app
