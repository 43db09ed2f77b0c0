/*
 * Asks whether to undo a stroke and passes the answer to the table through callBack. Agreeing
 * plays a video first, and accept runs when it has been earned; declining answers at once. Either
 * way the screen closes before the callback runs, and the opener must have set callBack by then.
 */
#include "modes/results/back_step_ui.h"

#include "engine/ui/button.h"
#include "framework/levels/level_static_data.h"
#include "match/table.h"
#include "modes/shared/ads.h"
#include "modes/shared/reports.h"

namespace KV::Scripts::module::Game {
using namespace engine;

BackStepUI::BackStepUI(mainScript& table) : main(&table) {
    createUIAsync("GameUI", "StepBackUI", {this, &BackStepUI::OnUIComplete});
}

void BackStepUI::OnUIComplete() {
    mainView->at("view/sureBtn").onClick.add({this, &BackStepUI::OnSureBtnClick});
    for (const char* way : {"bg", "view/skipBtn"}) mainView->at(way).onClick.add({this, &BackStepUI::OnCancelBtnClick});
}

void BackStepUI::OnSureBtnClick() {
    // Once the offer has closed there is no stroke left to take back.
    offerVideo(match::kUndoVideo, [screen = Handle<BackStepUI>(this)] {
        if (screen) screen->accept();
    });
}

void BackStepUI::accept() {
    // Empty outside levels, which decides between the level and the versus reports.
    const auto& level = main->table().series.levelInfo;
    reportAd(level ? "extra_mfzs" : match::kUndoVideo);
    level ? reportLevel("pve_Regret", level->LevelID) : reportVersus("pvp_Regret");
    // Read before dispose, while the view is there. The tick takes effect on accepting; declining
    // ignores it.
    if (mainView->at<ui::Button>("view/tipBtn").selected()) LevelStaticData::get().NoStepBack = true;
    dispose();
    callBack(true, isResetMyPos);
}

void BackStepUI::OnCancelBtnClick() {
    dispose();
    callBack(false, isResetMyPos);
}

}  // namespace KV::Scripts::module::Game
