/*
 * Shows the first week's final reward as a 3D cue with its name, and lights its halo until the
 * week is complete.
 */
#include "screens/sign_in/disposable_ui.h"

#include "framework/tables/csv_loader.h"

namespace KV::Scripts::module::Game {
namespace {

constexpr double kCueScale = 30;
constexpr engine::Vec3 kCuePosition{-160, 180, 30};
constexpr engine::Vec3 kCueAngles{0, 90, 0};

}  // namespace

DisposableUI::DisposableUI() { open("DisposableUI", vo); }

void DisposableUI::showBigReward() {
    // Refresh calls this after each claim as well; the handle keeps a second cue from being
    // placed.
    if (!cueEffect) placeCue();
    cueEffect->at("P_Halo_Alp").setActive(!vo.weekComplete());
}

void DisposableUI::placeCue() {
    cueEffect = &showEffect("mainView/bigReward/effect", kCueEffect, kCueScale);
    cueEffect->setLocalPosition(kCuePosition);
    cueEffect->setLocalEuler(kCueAngles);
    const int cueId = parseRewards(vo.lastDay().rewards).at(0).id;
    mainView->at("mainView/bigReward/name").setText(CSVLoader::GetCSV<ItemCSV>()[cueId].name);
}

}  // namespace KV::Scripts::module::Game
