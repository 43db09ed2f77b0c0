/*
 * Passes ad requests to SDKManager and settles what follows: a reward or a tip after a video, a
 * report with an interstitial.
 */
#include "modes/shared/ads.h"

#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"
#include "modes/shared/reports.h"
#include "native/sdk_manager.h"

namespace KV::Scripts::module::Game {

void offerVideo(const std::string& placement, const engine::Action& onWatched) {
    // onWatched is captured by value, since the caller's reference may be gone when the answer
    // comes.
    SDKManager::ShowVideo(placement,
                          [onWatched](bool watched) { watched ? onWatched() : void(openScreen<TipsUI>("")); });
}

void showResultInterstitial(const std::string& placement) {
    constexpr int kLastSparedLevel = 4;
    // Level 4 is still spared, level 5 is not.
    if (UserData::GetInstance().level <= kLastSparedLevel) return;
    SDKManager::ShowInterstitial(placement);
    reportAd(placement);
}

}  // namespace KV::Scripts::module::Game
