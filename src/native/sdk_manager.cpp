/*
 * Passes the screens' calls on to the ad, core and pay managers. IsAdReady and ShowVideo first ask
 * for the channel: on an ad-free one they report success without reaching the ad manager. The only
 * state kept here is the flag that the game's own exit panel has been opened.
 */
#include "native/sdk_manager.h"

#include "framework/tools/common_tools.h"
#include "native/ads/ad_manager.h"
#include "native/areas/core_manager.h"
#include "native/areas/pay_manager.h"

using namespace Zr;

namespace {

constexpr const char* kBanner = "banner";
constexpr const char* kMiniVideo = "mini_video";

// Asked again at each call, and matched by the exact name.
bool channelIsAdFree() {
    const std::string channel = CoreManager::Instance()->GetChannel();
    return channel == "common" || channel == "sucai";
}

}  // namespace

bool SDKManager::IsAdReady(Text adType) { return channelIsAdFree() || ADManager::Instance()->IsAdReady(adType); }

void SDKManager::ShowVideo(Text adType, const engine::Callback<bool>& callback) {
    if (channelIsAdFree()) return callback(true);
    if (!ADManager::Instance()->IsAdReady(adType)) return callback(false);
    // The capture copies the callback, since the reference passed in may be dead by the time the
    // ad answers. Any result but Success counts as not watched.
    ADManager::Instance()->OpenAd(adType,
                                  [=](ADResult result, const ADParam&) { callback(result == ADResult::Success); });
}

void SDKManager::ShowInterstitial(Text adType) { ADManager::Instance()->OpenAd(adType); }

void SDKManager::ShowBanner() { ADManager::Instance()->OpenAd(kBanner); }
void SDKManager::HideBanner() { ADManager::Instance()->CloseAd(kBanner); }
void SDKManager::ShowNative() { CommonTools::OpenNativeAd(); }
void SDKManager::CloseNative() { ADManager::Instance()->CloseAd("load_msg"); }
void SDKManager::ShowMiniVideo(const engine::ui::Widget& rect) { ADManager::Instance()->OpenYsAd(rect, kMiniVideo); }
void SDKManager::HideMiniVideo() { ADManager::Instance()->CloseAd(kMiniVideo); }

void SDKManager::ShowPrivacy() { CoreManager::Instance()->OpenPrivacyPolicy(); }
void SDKManager::ShowUserAgree() { CoreManager::Instance()->OpenUserAgreementByWeb(); }
void SDKManager::ShowMoreGame() { PayManager::Instance()->OpenMoreGame(); }

void SDKManager::ShowExitGame(const engine::Action& openOwnPanel) {
    // The flag is set only on the way to the game's own panel. The SDK's dialog returns before
    // that, so it can be asked for again without RevertExitStatus.
    if (GetExitStatus()) return;
    if (PayManager::Instance()->IsSupportExit()) return PayManager::Instance()->OpenExitGame();
    get()._isOpenExitPanel = true;
    // The flag is already set here, so a call to ShowExitGame from within the panel's opening does
    // nothing.
    openOwnPanel();
}
