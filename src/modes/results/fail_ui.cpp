/*
 * Shows a lost level and the three ways on from it. Playing on after a video sends "ReLive" and
 * continues the same attempt, while replaying and giving up both call UseEquip, as the attempt is
 * over. A replay then passes the equipment check and the long line offer before IntoPVE sends
 * "RePlay".
 */
#include "modes/results/fail_ui.h"

#include "framework/player/user_data.h"
#include "framework/sound/sound_manager.h"
#include "match/table.h"
#include "modes/items/ad_long_line_ui.h"
#include "modes/shared/ads.h"
#include "modes/shared/reports.h"
#include "native/sdk_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

// The readiness check and the offer must name the same video.
constexpr const char* kReliveVideo = "level_fail_mfzs";

}  // namespace

FailUI::FailUI(mainScript& table) : LevelResult(table) {
    createUIAsync("ResultUI", "FailUI", {this, &FailUI::OnUIComplete});
}

void FailUI::OnUIComplete() {
    playEffect(&SoundConfig::LevelFail);
    mainView->at("time").setText(std::to_string(time));
    // One tick a second, as many as the starting number: 5 is shown first, then 4 down to 0.
    doNum(1, time, {this, &FailUI::countDown});
    for (const char* effect : {"FX_Lose", "FX_Lose_Heart"}) showEffect(effect, effect);
    mainView->at("reLiveBtn").onClick.add({this, &FailUI::OnReLive});
    mainView->at("replayBtn").onClick.add({this, &FailUI::OnReplay});
    mainView->at("backBtn").onClick.add({this, &FailUI::giveUp});

    showOwedAchievement();
    reportLevel("pve_Fail", LevelID);
    showResultInterstitial("level_fail");
    mainView->controller("budget").setPage(main->table().series.isLevelOf(LevelType::Time));
    // Asked once, as the screen opens; a video that becomes ready later does not change the page.
    mainView->controller("relive").setPage(SDKManager::IsAdReady(kReliveVideo));
}

void FailUI::countDown() { mainView->at("time").setText(std::to_string(--time)); }

void FailUI::OnReLive() {
    // Once the screen has been left there is no level to go on with.
    offerVideo(kReliveVideo, [screen = Handle<FailUI>(this)] {
        if (!screen) return;
        playEffect(&SoundConfig::NorBtn);
        reportLevel("pve_Revive", screen->LevelID);
        // The screen goes before the event, so play resumes without it.
        screen->HideUI();
        EventManager::GetInstance().DispatchEvent("ReLive");
    });
}

void FailUI::OnReplay() {
    reportAd(kReliveVideo);
    playEffect(&SoundConfig::NorBtn);
    reportLevel("pve_Restart", LevelID);
    UserData& user = UserData::GetInstance();
    // Comes before the check, so that the check sees the equipment as this attempt left it.
    user.UseEquip();
    user.CheckEquipBeforeEnterLevel({this, [this] { offerLongLine({this, &FailUI::IntoPVE}, true, LevelID); }});
}

void FailUI::IntoPVE() {
    HideUI();
    EventManager::GetInstance().DispatchEvent("RePlay");
}

void FailUI::giveUp() {
    UserData::GetInstance().UseEquip();
    BackToMainUI();
}

}  // namespace KV::Scripts::module::Game
