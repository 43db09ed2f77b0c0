// What the screens call for ads and for the SDK's pages.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/service.h"

namespace engine::ui {
class Widget;
}

class SDKManager : public engine::Service<SDKManager> {
public:
    /// On the channels without ads, always.
    static bool IsAdReady(const std::string& adType);
    /// Calls back once with whether the video was watched: at once on the channels without ads or when none is ready,
    /// else when the SDK answers. The screen may have closed by then, so it must not own a callback that pays.
    static void ShowVideo(const std::string& adType, const engine::Callback<bool>& callback);
    static void ShowInterstitial(const std::string& adType);

    static void ShowBanner();
    static void HideBanner();
    static void ShowNative();
    static void CloseNative();
    static void ShowMiniVideo(const engine::ui::Widget& rect);
    static void HideMiniVideo();

    static void ShowPrivacy();
    static void ShowUserAgree();
    static void ShowMoreGame();

    /// Opens the SDK's exit dialog. Where it has none, `openOwnPanel` runs, and not again until `RevertExitStatus`.
    static void ShowExitGame(const engine::Action& openOwnPanel);
    static void RevertExitStatus() { get()._isOpenExitPanel = false; }
    static bool GetExitStatus() { return get()._isOpenExitPanel; }

    static void RefreshVideoPlacement(const std::string& placement, int level) {
        get().OnVideoRefresh(placement, level);
    }
    engine::Listeners<const std::string&, int> OnVideoRefresh;

private:
    bool _isOpenExitPanel = false;
};
