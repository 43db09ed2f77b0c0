/*
 * Implements the popups that the player's record asks for by opening the matching screens, so that
 * the record depends on an interface and not on the screens.
 */
#include "app/player_popups.h"

#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "screens/achievements/achievement_window.h"
#include "screens/shop/get_cue_ui.h"
#include "screens/shop/repair_ui.h"

namespace app {
using namespace KV::Scripts::module::Game;
namespace {

class GamePlayerPopups : public PlayerPopups {
public:
    void openRepair(EquipData& cue, const engine::Action& onClosed) override { openScreen<RepairUI>(cue, onClosed); }
    void openNewCue(EquipData& cue) override { openScreen<GetCueUI>(cue); }
    void openAchievement(int id, bool titleRose) override { openScreen<AchievementWindow>(id, titleRose); }
};

}  // namespace

// The record owns the new object, which takes the place of whatever popups were set before.
void connectPlayerPopups() { UserData::GetInstance().popups = std::make_unique<GamePlayerPopups>(); }

}  // namespace app
