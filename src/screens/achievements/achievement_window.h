// The popup for an achievement's new star.
#pragma once

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class AchievementWindow : public BaseSprite {
public:
    /// It looks the same whether or not the points now reach a further title.
    AchievementWindow(int achievementId, bool titleRose);

private:
    void OnUIComplete();
    void fillTitleBar(int pointsGained);
    void OnClose();

    int id;
};

}  // namespace KV::Scripts::module::Game
