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
    /// Some of the cues and their list, which ends with one more cell that leads to the shop.
    struct Rack {
        std::vector<engine::Handle<EquipData>> cues;
        engine::Handle<engine::ui::List> list;

        void fill() const { list->setCount(int(cues.size()) + 1); }
    };

    void OnUIComplete();
    void sortCues();
    void ShowListItem(const Rack& rack, int row, engine::ui::Group& cell);
    /// Which cue is in use, and how worn each is. The order stays, so that nothing moves under the finger.
    void RefreshListData();
    /// Starts over, for a new cue.
    void RefreshList();
    void OpenShop();

    engine::Handle<mainScript> main;
    Rack permanent_;
    Rack wearing_;
};

}  // namespace KV::Scripts::module::Game
