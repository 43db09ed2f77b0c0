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
    /// The types of offer, each on a shelf of its own.
    enum Type { kItems = 1, kPermanentCues = 2, kWearingCues = 3 };

    void OnUIComplete();
    void ListItem1(int row, engine::ui::Group& cell) { ShowListItem(kItems, row, cell); }
    void ListItem2(int row, engine::ui::Group& cell) { ShowListItem(kPermanentCues, row, cell); }
    void ListItem3(int row, engine::ui::Group& cell) { ShowListItem(kWearingCues, row, cell); }
    void ShowListItem(Type type, int row, engine::ui::Group& cell);
    /// Shows again what each cue of the shelf costs, or that it is owned. The models stay.
    void RefreshEquipList(Type type);
    /// The new cue shows as owned.
    void OnGetNewEquip() { RefreshEquip(); }
    /// A cue changed hands or moved on, such as by a video watched toward it.
    void RefreshEquip();

    /// Sets the buy button of a cue's cell by the price rule.
    static void showCuePrice(const CSV::ShopEquipCSV& offer, engine::ui::Group& cell);
    /// Buys a cue. The player's record counts the videos, so one that ends after the shop has closed still counts.
    static void BuyItem(const CSV::ShopEquipCSV& offer);
    /// Whether the item was paid for.
    bool BuyItem1(const CSV::ShopEquipCSV& offer);
    void RefreshList1() { shelfOf(kItems).fill(); }

    Shelf& shelfOf(Type type) { return shopEquipList.at(type - 1); }

    /// Items, permanent cues and wearing cues.
    std::array<Shelf, 3> shopEquipList;
};

}  // namespace KV::Scripts::module::Game
