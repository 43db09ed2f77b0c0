/*
 * Shows a broken cue and mends it for gold or for a video. Both ways end in repair, which restores
 * the cue and sends two events. The popup redraws itself on AD_EQUIP_REPAIR, so a repair paid in
 * gold reaches the screen by the same route as one earned by a video. The opener's callback waits
 * for HideUI.
 */
#include "screens/shop/repair_ui.h"

#include "framework/tables/table.h"

#include "engine/ui/gauge.h"
#include "framework/player/user_data.h"
#include "modes/shared/ads.h"
#include "modes/shared/reports.h"
#include "native/sdk_manager.h"
#include "screens/shop/cue_cell.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr const char* kPlacement = "item_mfzs";
constexpr int kAdReady = 0, kNoAd = 1;
constexpr int kRepaired = 1;
constexpr double kModelScale = 32;

/// Needs no popup, since a video may end after its popup has gone.
void repair(EquipData& cue) {
    // Must come before the events, because AdEquipRepair recognises its own cue by its energy no
    // longer being kBroken.
    UserData::GetInstance().RepairEquip(cue);
    EventManager::GetInstance().DispatchEvent(EventSet::AD_EQUIP_REPAIR);
    EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_EQUIPINFO);
}

}  // namespace

RepairUI::RepairUI(EquipData& cue, Action onClosed) : equipData(&cue), callback(std::move(onClosed)) {
    createUIAsync("ShopUI", "RepairUI", {this, &RepairUI::OnUIComplete});
}

void RepairUI::AddEvents() {
    MoneyScreen::AddEvents();
    listen(EventSet::AD_EQUIP_REPAIR, {this, &RepairUI::AdEquipRepair});
}

void RepairUI::OnUIComplete() {
    const CSV::EquipmentCSV& row = equipData->Config;
    auto& panel = mainView->at<ui::Group>("ui");
    setUpCurrencyBars();
    panel.at("closeBtn").onClick.add({this, &RepairUI::HideUI});
    panel.at("goldRepair").setText(std::to_string(row.repair));
    panel.at("goldRepair").onClick.add({this, &RepairUI::GoldRepair});
    panel.at("adRepair").onClick.add({this, &RepairUI::AdRepair});
    panel.at("useBtn").onClick.add({this, &RepairUI::OnUse});
    // Read once, when the view is ready; the page does not follow an ad that becomes ready later.
    panel.controller("isAdReady").setPage(SDKManager::IsAdReady(kPlacement) ? kAdReady : kNoAd);

    showEffect("ui/equipLoader/3DLoader", row.resources, kModelScale).setLocalEuler(kCueSideOn);
    panel.at("name").setText(row.name);
    showGrade(panel, row);
    auto& bar = panel.at<ui::ProgressBar>("bar");
    bar.setRange(0, row.energy);
    bar.setValue(equipData->Energy);
}

void RepairUI::GoldRepair() {
    // No goods are passed, so the exchange holds the price alone, and the repair follows if it
    // succeeds. When gold is short the mall opens and the cue stays broken.
    if (payGold(equipData->Config.repair, rowName(equipData->Config))) repair(*equipData);
}

void RepairUI::AdRepair() {
    // Holds the cue and not the popup: with `this` in the capture, a video that ends late would
    // reach into a destroyed screen.
    offerVideo(kPlacement, [cue = equipData] {
        reportAd(kPlacement);
        repair(*cue);
    });
}

void RepairUI::AdEquipRepair() {
    if (equipData->Energy == EquipData::kBroken) return;  // It was another cue.
    repaired = true;
    auto& panel = mainView->at<ui::Group>("ui");
    panel.controller("repair").setPage(kRepaired);
    panel.at<ui::ProgressBar>("bar").setValue(equipData->Config.energy);
    panel.transition("mended").play();
}

void RepairUI::OnUse() {
    // Comes before HideUI, so that the opener's callback already finds this cue taken up.
    UserData::GetInstance().DressEquip(*equipData);
    HideUI();
}

void RepairUI::HideUI() {
    // The member is emptied before the call, so a second HideUI, even one made from within the
    // callback, finds nothing to run.
    if (const Action startMatch = std::exchange(callback, {})) {
        startMatch();
        if (repaired) UserData::GetInstance().NeedDressBetter(*equipData);
    }
    dispose();
}

}  // namespace KV::Scripts::module::Game
