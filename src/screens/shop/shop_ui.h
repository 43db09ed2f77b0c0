// The shop: items, any number of times, and cues, once each, for gold, diamonds or watched videos.
#pragma once

#include <array>

#include "screens/shop/cue_list_screen.h"

class mainScript;

namespace KV::Scripts::module::Game {

class ShopUI : public CueListScreen {
public:
    /// Nothing here needs the table: it hears of a change of cue through the event bus.
    explicit ShopUI(mainScript& table);

    void AddEvents() override;

private:
    /// The offers of one type, in the table's order, and the list that shows them.
    struct Shelf {
        std::vector<CSV::ShopEquipCSV> offers;
        engine::Handle<engine::ui::List> list;

        void fill() const { list->setCount(int(offers.size())); }
    };

    void OnUIComplete();
    void ListItem1(int row, engine::ui::Group& cell);
    void showCueOffer(const CSV::ShopEquipCSV& offer, engine::ui::Group& cell);
    void RefreshEquip();

    /// Whether the item was paid for.
    bool BuyItem1(const CSV::ShopEquipCSV& offer);
    void RefreshList1() { shopEquipList.front().fill(); }

    /// Items, permanent cues and wearing cues.
    std::array<Shelf, 3> shopEquipList;
};

}  // namespace KV::Scripts::module::Game
