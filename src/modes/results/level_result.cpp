/*
 * Closes a won level: records the result, pays its gold at most once and then opens the ways on.
 * recordResult sets up the screen with both leading buttons hidden, and a callback made by claimOf
 * does the paying. It ends in celebrate when the payment goes through or in letLeave when it is
 * refused, and each of these shows the buttons again. The flag behind claimed_ is shared by the
 * screen and its callbacks, so a claim paid through one blocks the others.
 */
#include "modes/results/level_result.h"

#include <fmt/core.h>

#include "framework/levels/level_static_data.h"
#include "framework/player/exchanges.h"
#include "framework/player/user_data.h"
#include "match/table.h"
#include "modes/level/campaign.h"
#include "modes/shared/reports.h"
#include "native/sdk_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;

LevelResult::LevelResult(mainScript& table) : main(&table), LevelID(table.table().series.levelInfo->LevelID) {}

void LevelResult::showOwedAchievement() {
    LevelStaticData& match = LevelStaticData::get();
    // The exchange clears the waiting id as it reads it, so the same achievement is not opened
    // twice; 0 means that none waits.
    if (const int id = std::exchange(match.GetAchievementID, 0)) {
        UserData::GetInstance().popups->openAchievement(id, match.AchievementIsLevelUp);
    }
}

void LevelResult::BackToMainUI() {
    EventManager::GetInstance().DispatchEvent("GameUIDispose");
    dispose();
    goToLevelMap(*main);
}

void WonLevelResult::recordResult(int stars) {
    // Kept because IntoPVE sends it on later with "NextLevel".
    starNum = stars;
    UserData::GetInstance().UseEquip();
    reportLevel(fmt::format("pve_{}Star", stars), LevelID);
    EventManager::GetInstance().DispatchEvent("AddLevel", stars);
    showOwedAchievement();

    showGold();
    view().at("level").setText(fmt::format("第 {} 关", LevelID));
    if (!SDKManager::IsAdReady(kVideo)) withdrawVideo();
    view().at("nextBtn").visible = mainView->at("backBtn").visible = false;
    view().at("nextBtn").onClick.add({this, &WonLevelResult::IntoPVE});
    mainView->at("backBtn").onClick.add({this, &WonLevelResult::BackToMainUI});
}

void WonLevelResult::reportVideo(int levelId) {
    reportAd(kVideo);
    reportLevel("pve_Ad_end", levelId);
}

// Amount and source are fixed when the callback is made, not when it runs. The callback holds its
// own share of the flag, so the check still works without the screen, which is reached only
// through a tested handle.
Action WonLevelResult::claimOf(std::int64_t gold, std::string source) {
    return [claimed = claimed_, screen = Handle<WonLevelResult>(this), gold, source = std::move(source)] {
        if (*claimed) return;
        // A refusal leaves the flag false, so another callback from the same screen, such as one
        // waiting for a video, can still pay.
        if (!exchangeOrSay({{ItemId::kGold, gold, rewardFrom(source)}}, kCannotClaim)) {
            if (screen) screen->letLeave();
            return;
        }
        *claimed = true;
        if (screen) screen->celebrate();
    };
}

// The ways on, as after a claim: nothing can be paid here until gold is spent, which the player must leave to do.
void WonLevelResult::letLeave() {
    for (const char* button : {"btn", "adBtn", "getBtn"}) {
        // Looked up with find and tested, so a button that the layout lacks is skipped.
        if (engine::ui::Widget* claim = view().find(button)) claim->visible = false;
    }
    view().at("nextBtn").visible = mainView->at("backBtn").visible = true;
}

void WonLevelResult::celebrate() {
    constexpr double kCoinsScale = 100, kTimeToWatch = 1.5;
    for (const char* button : {"btn", "adBtn"}) view().at(button).visible = false;
    showEffect("view/goldLoader/3DLoader", "Gold", kCoinsScale);
    // The balance is read again by this callback, so the text changes with the transition and not
    // at the payment.
    view().transition("t0").play({this, &WonLevelResult::showGold});
    onClaimed();
    doOnce(kTimeToWatch, {this, [this] {
                              view().at("nextBtn").visible = mainView->at("backBtn").visible = true;
                              showWaysOn();
                          }});
}

void WonLevelResult::showGold() { view().at("goldCom/gold").setText(UserData::GetInstance().GetGoldStr()); }

void WonLevelResult::IntoPVE() { EventManager::GetInstance().DispatchEvent("NextLevel", starNum); }

}  // namespace KV::Scripts::module::Game
