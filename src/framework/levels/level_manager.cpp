/*
 * Loads the level named on the scene object, and asks the level list for the player's choice only
 * when that name is empty.
 */
#include "framework/levels/level_manager.h"

#include "framework/levels/level_static_data.h"

namespace KV::Scripts::module::Game {

LevelManager::LevelManager(const engine::Element& data) : LevelName(data.text("level", "")) {}

std::shared_ptr<const LevelInfo> LevelManager::LoadLevel() const {
    return LevelInfo::Load(LevelName.empty() ? LevelStaticData::SelectedLevel().levelID : LevelName);
}

}  // namespace KV::Scripts::module::Game
