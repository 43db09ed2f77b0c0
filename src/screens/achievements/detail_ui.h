// The three stars of one achievement.
#pragma once

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class DetailUI : public BaseSprite {
public:
    DetailUI();

    /// The achievement's index, from 0. The opener sets it at once.
    int id = 0;

private:
    void OnUIComplete();
};

}  // namespace KV::Scripts::module::Game
