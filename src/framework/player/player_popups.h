// The popups that the player's record opens by itself. The screens lie above this folder, so the app supplies them.
#pragma once

#include "engine/core/callback.h"

namespace KV::Scripts::module::Game {

class EquipData;

/// As it stands it shows nothing and holds nothing up.
class PlayerPopups {
public:
    virtual ~PlayerPopups() = default;

    /// Offers to repair a broken cue, and runs `onClosed` whatever the player decides.
    virtual void openRepair(EquipData& /*cue*/, const engine::Action& onClosed) { onClosed(); }
    virtual void openNewCue(EquipData& /*cue*/) {}
    virtual void openAchievement(int /*id*/, bool /*titleRose*/) {}
};

}  // namespace KV::Scripts::module::Game
