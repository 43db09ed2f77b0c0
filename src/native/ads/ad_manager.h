// Ads and purchases, and the scene object "ADManager" that takes the SDK's answers to both. Screens open ads through
// SDKManager.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/ui/group.h"
#include "native/ads/ad_param.h"
#include "native/ads/ad_platform.h"

namespace Zr {

/// The popup that shows what a purchase brought. The screens lie above this folder, so the app supplies it.
struct PurchasePopups : engine::Service<PurchasePopups> {
    /// With a reward text such as "2|60", once that has been paid and saved.
    engine::Callback<const std::string&> openReceived;
};

/// Where a positioned ad goes: a rectangle from the top left of a window, both in the same units.
struct AdArea {
    engine::Rect rect;
    engine::Vec2 winSize;
};

class ADManager : public Extend::MonoSingleton<ADManager, ADBase, ADAndroid> {
public:
    static constexpr const char* kTag = "AD";
    /// With `NotReady` the param is empty.
    using ADCallback = engine::Callback<ADResult, const ADParam&>;

    // Ads

    bool IsAdReady(Text adName);
    /// With a callback the game is silent until every open video has been answered.
    void OpenAd(Text adName, ADCallback callback = {});
    /// For the placement's next answer only.
    void AddCallBackFun(Text positionName, ADCallback callback);
    void CloseAd(Text adName);

    bool IsAdBeOpenInLevel(Text adName, int level) { return mInterface->IsAdBeOpenInLevel(adName, level); }
    std::string GetAdPositionParam(Text adName, Text param) { return mInterface->GetAdPositionParam(adName, param); }
    bool IsAdTypeExist(Text adType) { return mInterface->IsAdTypeExist(adType); }
    int GetVideoLimitOpenNum() { return mInterface->GetVideoLimitOpenNum(); }

    void RegisterAdClickedCallFun(engine::Callback<Text> callback) { adClickFun = std::move(callback); }
    void UnRegisterAdClickedCallFun() { adClickFun = {}; }

    // Positioned ads: in pixels, in a window's units, or over a widget. A window without a size opens nothing.

    void OpenAd(Text adName, int w, int h, int x, int y) { mInterface->OpenAd(adName, w, h, x, y); }
    void OpenYsAd(Text adName, int w, int h, int x, int y) { mInterface->OpenYsAd(adName, w, h, x, y); }
    void OpenAd(Text adName, const AdArea& area);
    void OpenYsAd(Text adName, const AdArea& area);
    void OpenNativeAd(const engine::ui::Widget& rect, Text adName) { OpenAd(adName, ConvertNativeParam(rect)); }
    void OpenYsAd(const engine::ui::Widget& rect, Text adName) { OpenYsAd(adName, ConvertNativeParam(rect)); }

    /// Null for a widget that is not on the stage.
    static const engine::ui::Group* findRootCanvas(const engine::ui::Widget& rect);
    /// In the widget's own units; all zero for one that is not on the stage.
    static AdArea ConvertNativeParam(const engine::ui::Widget& rect);

    /// Asks once a second of game time, for as long as it takes.
    engine::Routine ExecuteWhenAdReady(std::string positionName, engine::Action callback);
    /// A placement waits only once at a time; `CloseAd` ends the wait.
    void OpenYsAdWhenReady(const engine::ui::Widget& rect, Text positionName);
    /// In this form the placement stays taken after it has opened, until `CloseAd`.
    void OpenYsAdWhenReady(Text positionName, const AdArea& area);

    // Purchases. Each order is credited once, however often and by whichever path the SDK reports it.

    /// Calling it is what makes the object, so that answers can reach it.
    void InitPay() {}
    void OrderPay(int payId);
    engine::JavaStrings GetLostPayList();
    void ClearLostPayList();
    /// `orderInfo` is "payId|orderId".
    void OnPaySuccess(Text orderInfo);
    /// The ids of the orders that have been credited, oldest first.
    std::vector<std::string>& GetCachedOrderSet();
    void SaveCachedOrderSet();

    // The SDK's answers

    bool receive(Text method, Text text) override;
    void VideoCallBack(Text param);
    void AdClicked(Text positionName) { adClickFun(positionName); }
    /// "PaySuccess", "PayFail" or "PayCancel", then "$" and the order.
    void PayCallBack(Text param);
    /// Credits the orders that the SDK still lists as unfulfilled. Every home screen calls it too.
    void LostPayListUpdate(Text param = {});

private:
    /// What a batch of orders came to.
    struct Credit {
        int diamonds = 0;
        /// An order names a product that the tables lack, which an update may bring, or its diamonds would pass what
        /// the wallet holds: the store keeps it, and a later start credits it.
        bool incomplete = false;
        /// Some of them for the diamonds' cap, which the player is told.
        bool waiting = false;
    };

    void whenReady(Text positionName, engine::Action open);
    Credit credit(const std::vector<std::string>& orders);

    std::map<std::string, std::vector<ADCallback>> callFunDt;
    engine::Callback<Text> adClickFun;
    std::map<std::string, engine::Handle<engine::RunningRoutine>> ysEnumDics;
    std::optional<std::vector<std::string>> cachedOrderSet;
};

}  // namespace Zr
