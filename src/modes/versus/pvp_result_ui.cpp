/*
 * Settles a finished match as soon as its screen is ready, then offers the ways on. The result
 * goes into LevelStaticData, the win or loss is booked, and only then do the buttons get their
 * handlers. A win may be doubled by a video; the continue button leads to a rematch through
 * enterVersus, and the back button leaves through BackToLoginUI.
 */
#include "modes/versus/pvp_result_ui.h"

#include <fmt/core.h>

#include "framework/levels/level_static_data.h"
#include "framework/player/exchanges.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/tables/csv_loader.h"
#include "modes/shared/ads.h"
#include "modes/shared/contestants.h"
#include "modes/shared/reports.h"
#include "modes/versus/versus_entry.h"
#include "native/sdk_manager.h"
#include "screens/achievements/achievement_window.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr const char* kDoubleVideo = "double_mfzs";
constexpr double kEffectScale = 100;

const CSV::GlobalCSV& winGold() { return CSVLoader::GetCSV<CSV::GlobalCSV>()[CSV::GlobalCSV::kVersusWinGold]; }

// Used for the win and again for its double, so both give the same amount under the same reason.
std::vector<UserData::Change> winGoldGiven() {
    return {{ItemId::kGold, winGold().value, rewardFrom(rowName(winGold()))}};
}

void count(int achievement) { UserData::GetInstance().SetAchivementData(achievement, 1); }

}  // namespace

PVPResultUI::PVPResultUI(mainScript& table, TURN winner) : main(&table), gameWinner(winner) {
    createUIAsync("ResultUI", "PVPResultUI", {this, &PVPResultUI::onReady});
}

void PVPResultUI::onReady() {
    const bool won = gameWinner == PLAYER_1;
    LevelStaticData& match = LevelStaticData::get();
    // RePlayGame reads this flag back to choose between flying coins and an immediate rematch.
    match.isWin = won;
    UserData::GetInstance().UseEquip();

    // The purse shows the win only when its coins have flown there.
    showGold();
    ui::Group& view = mainView->at<ui::Group>("view");
    showContestants(view, *main, "PlayerName");
    showTitles(view);
    view.at("award/gold").setText(std::to_string(winGold().value));
    view.controller("c1").setPage(won);
    showEffect("view/FX_Winner", "FX_Winner", kEffectScale);

    won ? settleWin() : settleLoss();
    if (match.RodNum == 1) count(AchievementId::kOneVisitMatches);
    count(AchievementId::kVersusMatches);

    mainView->at("continueBtn").onClick.add({this, &PVPResultUI::RePlayGame});
    mainView->at("backBtn").onClick.add({this, &PVPResultUI::BackToMainUI});
    // A loss does not ask about the ad at all; a loss or an unready video puts the offer on its
    // gone page.
    won&& SDKManager::IsAdReady(kDoubleVideo) ? offerDouble() : withdrawDouble();
    if (match.GetAchievementID != 0) openScreen<AchievementWindow>(match.GetAchievementID, match.AchievementIsLevelUp);
}

void PVPResultUI::settleWin() {
    UserData& user = UserData::GetInstance();
    playEffect(&SoundConfig::PVPWin);
    user.SetComboWin(false);
    count(AchievementId::kVersusWins);
    user.SetPVPWinCount();
    exchangeOrSay(winGoldGiven(), kCannotClaim);
    reportVersusAndRung("pvp_Win");
    showResultInterstitial("level_win");
    // The streak has already raised its counter; only the stars are still to be given.
    user.SetAchivementData(AchievementId::kWinStreak, 0);
}

void PVPResultUI::settleLoss() {
    UserData& user = UserData::GetInstance();
    playEffect(&SoundConfig::PVPFail);
    user.SetComboWin(true);
    reportVersusAndRung("pvp_Fail");
    showResultInterstitial("level_fail");
    user.SetPVPLostCount();
}

void PVPResultUI::offerDouble() { mainView->at("adBtn").onClick.add({this, &PVPResultUI::OnShowAd}); }

void PVPResultUI::OnShowAd() {
    // The button can be pressed again before the first video has answered.
    offerVideo(kDoubleVideo, [screen = Handle<PVPResultUI>(this), gold = winGold().value, paid = doublePaid_] {
        // Two videos can be under way at once, and their answers share this flag, so the second
        // pays nothing. A refusal by allowsOrSay leaves it false, and a later answer can still
        // pay.
        if (*paid || !allowsOrSay(winGoldGiven(), kCannotClaim)) return;
        *paid = true;
        reportAd(kDoubleVideo);
        reportVersusAndRung("pvp_Ad_double");
        playEffect(&SoundConfig::Receive);
        UserData::GetInstance().Exchange(winGoldGiven());
        // The gold is paid before this check, so a player who has left the screen still gets it;
        // only the display needs the screen.
        if (!screen) return;
        screen->withdrawDouble();
        screen->mainView->at("view/award/gold").setText(fmt::format("{0}+{0}", gold));
    });
}

void PVPResultUI::withdrawDouble() {
    constexpr int kOfferGone = 1;
    mainView->controller("offer").setPage(kOfferGone);
}

void PVPResultUI::showGold() { mainView->at("view/goldCom/gold").setText(UserData::GetInstance().GetGoldStr()); }

void PVPResultUI::RePlayGame() {
    constexpr double kCoinsFlyFor = 1.5;
    const bool won = LevelStaticData::get().isWin;
    playEffect(won ? &SoundConfig::Receive : &SoundConfig::PVPMatch);
    // Comes before the wait for the coins, so a second press cannot start another rematch or leave
    // in the meantime.
    stopListening();
    if (!won) return rematch();

    showEffect("view/goldLoader/3DLoader", "Gold", kEffectScale);
    mainView->at<ui::Group>("view").transition("t0").play({this, &PVPResultUI::showGold});
    // Runs on its own clock beside the transition, whose end refreshes the purse; a transition
    // longer than 1.5 seconds would be overtaken by the rematch.
    doOnce(kCoinsFlyFor, {this, &PVPResultUI::rematch});
}

// Passes itself as the opener, so this screen stays until the new match has been started and is
// then disposed of there.
void PVPResultUI::rematch() { enterVersus(*main, this); }

void PVPResultUI::BackToMainUI() {
    stopListening();
    main->BackToLoginUI();
    dispose();
}

void PVPResultUI::stopListening() {
    for (const char* button : {"continueBtn", "backBtn", "adBtn"}) mainView->at(button).onClick.clear();
}

}  // namespace KV::Scripts::module::Game
