// The bag: the player's cues, permanent and wearing, to take up or to repair.
#pragma once

#include "framework/player/equip_data.h"
#include "match/main_script.h"
#include "screens/shop/cue_list_screen.h"

namespace KV::Scripts::module::Game {

class BagUI : public CueListScreen {
public:
    explicit BagUI(mainScript& table);

    void AddEvents() override;

private:
    using Cues = std::vector<engine::Handle<EquipData>>;

    void OnUIComplete();
    void sortCues();
    void ListItem1(int row, engine::ui::Group& cell) { ShowListItem(equipData1, row, cell); }
    void ListItem2(int row, engine::ui::Group& cell) { ShowListItem(equipData2, row, cell); }
    /// A cue's cell or, after the last cue, the one that leads to the shop.
    void ShowListItem(const Cues& cues, int row, engine::ui::Group& cell);
    /// Takes the cue up, or offers to repair it.
    static void OnUse(EquipData& cue);
    /// Which cue is in use, and how worn each is. The order stays, so that nothing moves under the finger.
    void RefreshListData();
    /// Starts over, for a new cue.
    void RefreshList();
    void OpenShop();

    engine::Handle<mainScript> main;
    /// The cues that never wear and those that do, each with the one in use first.
    Cues equipData1, equipData2;
    /// The lists that show them. Each ends with one more cell, which leads to the shop.
    engine::Handle<engine::ui::List> list1, list2;
};

}  // namespace KV::Scripts::module::Game
