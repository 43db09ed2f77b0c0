// Every title, with its rewards and whether they have been claimed.
#pragma once

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class SeeAwardUI : public BaseSprite {
public:
    SeeAwardUI();

private:
    void OnUIComplete();
};

}  // namespace KV::Scripts::module::Game
