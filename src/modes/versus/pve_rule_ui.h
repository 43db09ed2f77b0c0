// The rules of the levels.
#pragma once

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

/// A timed level's clock runs on behind it, so it makes way when that level is lost.
class PVERuleUI : public BaseSprite {
public:
    PVERuleUI();

private:
    void AddEvents() override;
    void onReady();
    void HideUI() { dispose(); }
};

}  // namespace KV::Scripts::module::Game
