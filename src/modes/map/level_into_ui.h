// The dialog before a level: its goals and rewards, the two boosters, and the button that starts it.
#pragma once

#include <memory>

#include "framework/levels/level_info.h"
#include "framework/screen/base_sprite.h"

class mainScript;

namespace KV::Scripts::module::Game {

class EnterLevelUI;

/// Shows the level chosen in LevelStaticData. The opener sets one of the two fields; only a dialog opened from the map
/// can be closed without playing.
class LevelIntoUI : public BaseSprite {
public:
    LevelIntoUI();

    engine::Handle<EnterLevelUI> enterLevelUI;
    engine::Handle<mainScript> main;

private:
    struct Booster;

    void OnUIComplete();
    void showGoals();
    void showRewards();
    void showBelongings();

    void choose(const Booster& booster);
    void buy(const Booster& booster);
    void showOffer(bool shown);

    void onGo();
    void passRepairGate();
    void startLevel();

    std::shared_ptr<const LevelInfo> levelInfo;
};

}  // namespace KV::Scripts::module::Game
