/*
 * Shows the new cue's name, grade and model and offers two ways out. Both close the popup; only
 * Change also equips the cue. The popup refers to the player's cue and does not own it, so the cue
 * must outlive it.
 */
#include "screens/shop/get_cue_ui.h"

#include "framework/player/user_data.h"
#include "framework/sound/sound_manager.h"
#include "screens/shop/cue_cell.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// The page of "prize"; on the other, the layout serves the capsule machine.
constexpr int kCuePrize = 1;
// The model stands in a holder of the popup here, so these differ from the values that
// CueListScreen uses for its own camera.
constexpr double kModelScale = 30;
constexpr Vec3 kModelPosition{160, -60, 30};

}  // namespace

GetCueUI::GetCueUI(EquipData& cue) : equipData(&cue) {
    createUIAsync("CommonUI", "GetCueUI", {this, &GetCueUI::OnUIComplete});
}

void GetCueUI::OnUIComplete() {
    const CSV::EquipmentCSV& row = equipData->Config;
    mainView->controller("prize").setPage(kCuePrize);
    auto& view = mainView->at<ui::Group>("view");
    view.at("name").setText(row.name);
    showGrade(view, row);

    Node& model = showEffect("view/reward/3DLoader", row.resources, kModelScale);
    model.setLocalEuler(kCueSideOn);
    model.setLocalPosition(kModelPosition);
    showEffect("view/loader", "FX_Caidai");

    view.at("receive").onClick.add({this, &GetCueUI::Receive});
    view.at("change").onClick.add({this, &GetCueUI::Change});
}

void GetCueUI::Receive() {
    playEffect(&SoundConfig::Receive);
    dispose();
}

void GetCueUI::Change() {
    playEffect(&SoundConfig::NorBtn);
    // Comes before dispose, as the handle to the cue is a member of this popup.
    UserData::GetInstance().DressEquip(*equipData);
    dispose();
}

}  // namespace KV::Scripts::module::Game
