// Announces a level's goals, and closes itself as play begins.
#pragma once

#include <memory>

#include "framework/levels/level_info.h"
#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class LevelConditionUI : public BaseSprite {
public:
    explicit LevelConditionUI(std::shared_ptr<const LevelInfo> level);

private:
    void OnUIComplete();

    std::shared_ptr<const LevelInfo> levelInfo;
};

}  // namespace KV::Scripts::module::Game
