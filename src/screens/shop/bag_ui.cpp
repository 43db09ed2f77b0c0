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
    const int unused = cue.Energy == EquipData::kBroken ? kNeedsRepair : kUsable;
    cell.at<ui::Group>("useBtn").controller("type").setPage(cue.IsEquip ? kInUse : unused);
}

void OnUse(EquipData& cue) {
    if (cue.IsEquip) return;
    if (cue.Energy == EquipData::kBroken) {
        openScreen<RepairUI>(cue);
    } else {
        UserData::GetInstance().DressEquip(cue);
    }
}

}  // namespace

BagUI::BagUI(mainScript& table) : main(&table) {
    createUIAsync("ShopUI", "BagUI", {this, &BagUI::OnUIComplete}, {.isVisible = false});
}

void BagUI::AddEvents() {
    CueListScreen::AddEvents();
    listen(EventSet::REFRESH_EQUIPINFO, {this, &BagUI::RefreshListData});
    listen(EventSet::ADD_NEW_EQUIP, {this, &BagUI::RefreshList});
}

void BagUI::OnUIComplete() {
    sortCues();
    permanent_.list = &mainView->at<ui::List>("list2/list");
    wearing_.list = &mainView->at<ui::List>("list3/list");
    for (Rack* rack : {&permanent_, &wearing_})
        rack->list->itemRenderer = {this, [this, rack](int row, ui::Group& cell) { ShowListItem(*rack, row, cell); }};

    permanent_.fill();
    openInStages([this] {
        // A new cue may have filled it meanwhile.
        if (wearing_.list->count() == 0) wearing_.fill();
    });
}

void BagUI::sortCues() {
    permanent_.cues.clear();
    wearing_.cues.clear();
    for (const auto& cue : UserData::GetInstance().Equips)
        (cue->Energy < 0 ? permanent_ : wearing_).cues.emplace_back(cue.get());
    for (Rack* rack : {&permanent_, &wearing_})
        std::ranges::stable_sort(rack->cues, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

void BagUI::ShowListItem(const Rack& rack, int row, ui::Group& cell) {
    const bool last = row == int(rack.cues.size());
    cell.controller("last").setPage(last);
    cell.onClick.clear();
    if (last) return cell.onClick.add({this, &BagUI::OpenShop});

    const Handle<EquipData> cue = rack.cues[row];
    showCue(cell, cue->Config, cue->Energy);
    showUse(cell, *cue);
    cell.at("useBtn").onClick.set([cue] { OnUse(*cue); });
}

void BagUI::RefreshListData() {
    for (const Rack* rack : {&permanent_, &wearing_}) {
        for (int row = 0; row < rack->list->count() - 1; ++row) {
            const EquipData& cue = *rack->cues[row];
            ui::Group& cell = *rack->list->cell(row);
            showUse(cell, cue);
            showDurability(cell, cue.Config, cue.Energy);
        }
    }
}

void BagUI::RefreshList() {
    disposeModels();
    sortCues();
    permanent_.fill();
    wearing_.fill();
}

void BagUI::OpenShop() { openScreen<ShopUI>(*main); }

}  // namespace KV::Scripts::module::Game
