// The achievements, and the title that their points lead to.
#pragma once

#include <vector>

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

struct TitleProgress;

class AchievementUI : public BaseSprite {
public:
    AchievementUI();

private:
    void OnUIComplete();
    void showAchievement(int position, engine::ui::Group& cell);
    void openDetail(int position);
    /// Shows the title that is held, and what completing it brings.
    void CountExp();
    /// The award button shows while the next title can be claimed; until then a hint, unless no title is left.
    void CheckCanAward(const TitleProgress& progress);
    void GetAward();
    void OnBack();

    /// The achievements' indexes in the order shown: those with a star come first.
    std::vector<int> listData;
};

}  // namespace KV::Scripts::module::Game
