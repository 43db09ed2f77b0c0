// Offers to repair a broken cue, for gold or for a video, and then to take it up.
#pragma once

#include "framework/player/equip_data.h"
#include "screens/shop/money_screen.h"

namespace KV::Scripts::module::Game {

class RepairUI : public MoneyScreen {
public:
    /// `onClosed` runs once when the popup closes, whatever the player has decided.
    explicit RepairUI(EquipData& cue, engine::Action onClosed = {});

    void AddEvents() override;

private:
    void OnUIComplete();
    void GoldRepair();
    void AdRepair();
    void AdEquipRepair();
    void OnUse();
    void HideUI();

    engine::Handle<EquipData> equipData;
    engine::Action callback;
    bool repaired = false;
};

}  // namespace KV::Scripts::module::Game
