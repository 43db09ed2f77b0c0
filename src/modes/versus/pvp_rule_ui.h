// The rules of 8-ball, page by page.
#pragma once

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class PVPRuleUI : public BaseSprite {
public:
    PVPRuleUI();

private:
    void onReady();
    void turnPage(int step);
};

}  // namespace KV::Scripts::module::Game
