// Asks before the player gives a match up.
#pragma once

#include <memory>

#include "framework/levels/level_info.h"
#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class GameUI;

class ExitGameUI : public BaseSprite {
public:
    /// `level` is empty outside levels.
    ExitGameUI(std::shared_ptr<const LevelInfo> level, GameUI& display);

private:
    void OnUIComplete();
    void BackToEnterLevel();
    void BackToLoginUI();
    void close();

    std::shared_ptr<const LevelInfo> levelInfo;
    engine::Handle<GameUI> gameui;
};

}  // namespace KV::Scripts::module::Game
