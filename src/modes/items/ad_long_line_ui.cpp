/*
 * Offers a video before a match and starts the match afterwards. offerLongLine decides whether the
 * screen opens at all; from there the skip button, the background and the watched video lead to
 * goOn, which closes the screen and runs the stored callback. The reward is left in
 * LevelStaticData for the match to read.
 */
#include "modes/items/ad_long_line_ui.h"

#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/tables/csv_loader.h"
#include "modes/shared/ads.h"
#include "modes/shared/reports.h"
#include "native/sdk_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

const char* placementFor(bool isPVE) { return isPVE ? "buff_mfzs" : "dj_mfzs"; }

}  // namespace

AdLongLineUI::AdLongLineUI(Action startMatch, bool isPVE, int levelId)
    : callBack(std::move(startMatch)), isPVE_(isPVE), LevelID(levelId) {
    createUIAsync("GameUI", "AdLongLineUI", {this, &AdLongLineUI::OnUIComplete});
}

void AdLongLineUI::OnUIComplete() {
    mainView->at("view/btn").onClick.add({this, &AdLongLineUI::ShowAd});
    for (const char* way : {"bg", "view/skipBtn"}) mainView->at(way).onClick.add({this, &AdLongLineUI::goOn});
}

void AdLongLineUI::ShowAd() {
    // The lambda holds copies of the mode and the level because the screen may be gone when the
    // video ends; the handle tells whether it still is there.
    offerVideo(placementFor(isPVE_), [screen = Handle<AdLongLineUI>(this), isPVE = isPVE_, level = LevelID] {
        isPVE ? reportLevel("pve_Ad_line", level) : reportVersus("pvp_Ad_line");
        LevelStaticData::get().isGuideAD = true;
        LevelStaticData::get().PropertyGuideAD = CSVLoader::GetCSV<GlobalCSV>()[GlobalCSV::kVideoGuideLine].value;
        reportAd(placementFor(isPVE));
        // The bonus above is granted even if the screen has closed, but the match is started from
        // here just while the screen exists, so it does not start a second time.
        if (screen) screen->goOn();
    });
}

void AdLongLineUI::goOn() {
    dispose();
    callBack();
}

void offerLongLine(const Action& startMatch, bool isPVE, int levelId) {
    constexpr int kFromLevel = 6;
    // A player at level 5 starts at once without the video being asked for; from level 6 its
    // readiness decides.
    if (UserData::GetInstance().level < kFromLevel || !SDKManager::IsAdReady(placementFor(isPVE))) return startMatch();
    openScreen<AdLongLineUI>(startMatch, isPVE, levelId);
}

}  // namespace KV::Scripts::module::Game
