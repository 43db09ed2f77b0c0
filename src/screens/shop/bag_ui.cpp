/*
 * Sorts the player's cues into two groups and shows each in a list of its own. Row numbers index
 * the groups directly, so a group and its list must change together: sortCues is followed by a
 * fill, while a mere change of state redraws the cells in place. The second list is filled later
 * than the first, and the refreshes have to cope with it being empty until then.
 */
#include "screens/shop/bag_ui.h"

#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "screens/shop/cue_cell.h"
#include "screens/shop/repair_ui.h"
#include "screens/shop/shop_ui.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// The pages of the use button's controller "type".
constexpr int kUsable = 0, kNeedsRepair = 1, kInUse = 2;

void showUse(ui::Group& cell, const EquipData& cue) {
    // Being in use outranks being broken: a broken cue that is still equipped shows kInUse, not
    // kNeedsRepair.
    const int unused = cue.Energy == EquipData::kBroken ? kNeedsRepair : kUsable;
    cell.at<ui::Group>("useBtn").controller("type").setPage(cue.IsEquip ? kInUse : unused);
}

/// A cell for each cue and one more.
void fill(ui::List& list, const std::vector<Handle<EquipData>>& cues) { list.setCount(int(cues.size()) + 1); }

}  // namespace

BagUI::BagUI(mainScript& table) : main(&table) {
    // Built hidden, because openInStages makes the view visible.
    createUIAsync("ShopUI", "BagUI", {this, &BagUI::OnUIComplete}, {.isVisible = false});
}

void BagUI::AddEvents() {
    CueListScreen::AddEvents();
    listen(EventSet::REFRESH_EQUIPINFO, {this, &BagUI::RefreshListData});
    listen(EventSet::ADD_NEW_EQUIP, {this, &BagUI::RefreshList});
}

void BagUI::OnUIComplete() {
    sortCues();
    list1 = &mainView->at<ui::List>("list2/list");
    list2 = &mainView->at<ui::List>("list3/list");
    list1->itemRenderer = {this, &BagUI::ListItem1};
    list2->itemRenderer = {this, &BagUI::ListItem2};

    fill(*list1, equipData1);
    openInStages([this] {
        // A new cue may have filled it meanwhile.
        if (list2->count() == 0) fill(*list2, equipData2);
    });
}

// The groups hold handles to cues that stay in the user data's Equips. A negative Energy marks a
// cue that never wears; 0 and above goes to the second group. The stable sort keeps cues that
// compare equal in their stored order.
void BagUI::sortCues() {
    equipData1.clear();
    equipData2.clear();
    for (const auto& cue : UserData::GetInstance().Equips)
        (cue->Energy < 0 ? equipData1 : equipData2).emplace_back(cue.get());
    for (Cues* cues : {&equipData1, &equipData2})
        std::ranges::stable_sort(*cues, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

void BagUI::ShowListItem(const Cues& cues, int row, ui::Group& cell) {
    const bool last = row == int(cues.size());
    cell.controller("last").setPage(last);
    // A cell can change its role: with three cues row 3 leads to the shop, and after a fourth it
    // shows a cue. Without this the tap to the shop would stay on it.
    cell.onClick.clear();
    if (last) return cell.onClick.add({this, &BagUI::OpenShop});

    const Handle<EquipData>& cue = cues[row];
    showCue(cell, cue->Config, cue->Energy);
    showUse(cell, *cue);
    cell.at("useBtn").onClick.set([cue] { OnUse(*cue); });
}

void BagUI::OnUse(EquipData& cue) {
    if (cue.IsEquip) return;
    if (cue.Energy == EquipData::kBroken) {
        openScreen<RepairUI>(cue);
    } else {
        UserData::GetInstance().DressEquip(cue);
    }
}

void BagUI::RefreshListData() {
    const std::pair<const Cues&, ui::List&> lists[] = {{equipData1, *list1}, {equipData2, *list2}};
    for (const auto& [cues, list] : lists) {
        // The last cell has no cue behind it. A list not yet filled has a count of 0, so the bound
        // is -1 and the loop does not run.
        for (int row = 0; row < list.count() - 1; ++row) {
            const EquipData& cue = *cues[row];
            ui::Group& cell = *list.cell(row);
            showUse(cell, cue);
            showDurability(cell, cue.Config, cue.Energy);
        }
    }
}

void BagUI::RefreshList() {
    // Every cue cell drawn adds a model, so the old ones go before the lists are drawn again.
    disposeModels();
    sortCues();
    fill(*list1, equipData1);
    fill(*list2, equipData2);
}

void BagUI::OpenShop() { openScreen<ShopUI>(*main); }

}  // namespace KV::Scripts::module::Game
