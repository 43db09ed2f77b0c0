// The names and argument lists that the SDK's Java side is built against.
#include "engine/scene/scene.h"
#include "native/areas/cash_manager.h"
#include "native/areas/core_manager.h"
#include "native/areas/pay_manager.h"
#include "native/areas/social_manager.h"
#include "native/areas/tj_manager.h"
#include "native/areas/tool_manager.h"
#include "native/areas/xyx_manager.h"
#include "native/sdk_fixture.h"
#include "native/sdk_manager.h"

namespace {
using namespace Zr;
using testing::ElementsAre;

// z stands before k so that a sorted map would show: the expected text {z: 1, k: v} holds only if
// the pairs reach Java in the order given.
const Attributes kMap = {{"z", "1"}, {"k", "v"}};

// Checks what reaches Java as one line of text per call: target, method, arguments, then the
// result type after a colon if a value is asked for. Strings stand in single quotes and maps in
// braces, and a letter after a number tells its Java type: 2L is a long, 1d a double, 2f a float,
// while a bare 1 is an int. Sending a long where an int was sent therefore fails here, as it would
// select another Java signature.
struct JavaCalls : SdkFixture {
    struct Case {
        std::function<void()> operation;
        // Has no target, so that one table can be checked against both the bridge and the
        // activity.
        const char* lastCall;
    };

    // Runs each operation by itself and compares only the last call it made; earlier calls of the
    // same operation pass unchecked. With target activity, a lastCall of cacheAD() must appear as
    // activity.cacheAD().
    void expectCalls(const std::string& target, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            // Takes away calls left from before, such as those of the setup; otherwise an
            // operation that calls nothing could pass on an old call.
            java->takeCalls();
            c.operation();
            const auto calls = java->takeCalls();
            EXPECT_EQ(calls.empty() ? "no call" : calls.back(), target + "." + c.lastCall);
        }
    }
};

// The static methods of AndroidManager call the activity itself. Their Java names do not follow
// from the C++ ones: CancelNotification becomes cancleNotifycation, OpenInnerURL becomes
// openVGUrl, and GetAppid asks for GetAppId. Java finds methods by exact name, so spelling and
// capitals in this table matter.
TEST_F(JavaCalls, OfTheActivityBridge) {
    using A = AndroidManager;
    // The two share rows fix how a share is packed: its texts go as one map, in which an empty
    // title or url is left out but imagePath stays even when empty. Notification sends its third
    // argument as a long, and the three forms of OrderPay and of TJCustomEvent each reach Java
    // with an argument list of their own.
    const std::initializer_list<Case> cases = {
        {[] { A::ApplicationExit(); }, "ApplicationExit()"},
        {[] { A::CacheAD(); }, "cacheAD()"},
        {[] { A::CancelNotification(1); }, "cancleNotifycation(1)"},
        {[] { A::CheckNotification(); }, "checkNotification()"},
        {[] { A::ClearLostPayList(); }, "clearPayList()"},
        {[] { A::CloseAd("a"); }, "closeAd('a')"},
        {[] { A::FailLevel("a", "b"); }, "failLevel('a', 'b')"},
        {[] { A::FinishLevel("a", "b"); }, "finishLevel('a', 'b')"},
        {[] { A::finishName(); }, "finishName()"},
        {[] { A::GetAppid(); }, "GetAppId():String"},
        {[] { A::GetAppkey(); }, "GetAppkey():String"},
        {[] { A::GetChannel(); }, "getChannel():String"},
        {[] { A::GetGiftCtrlFlagUse(1); }, "getGiftCtrlFlagUse(1):int"},
        {[] { A::GetIconCount(); }, "GetIconCount():int"},
        {[] { A::GetIconURL(1); }, "GetIconURL(1):String"},
        {[] { A::GetImei(); }, "GetImei():String"},
        {[] { A::GetImsi(); }, "GetImsi():String"},
        {[] { A::GetLostPayList(); }, "getPayList():String[]"},
        {[] { A::GetLsn(); }, "GetLsn():String"},
        {[] { A::GetMmid(); }, "GetMmid():String"},
        {[] { A::GetObjId(); }, "GetObjId():String"},
        {[] { A::GetPid(); }, "GetPid():String"},
        {[] { A::IsAdReady("a"); }, "isAdReady('a'):bool"},
        {[] { A::IsMoreGameBtn(); }, "isMoreGameBtn():bool"},
        {[] { A::IsNotificationEnabled(); }, "isNotificationEnabled():bool"},
        {[] { A::IsSupportExit(); }, "isSupportExit():bool"},
        {[] { A::IsVIp(); }, "isVIp():bool"},
        {[] { A::LoginFB(); }, "LoginFB()"},
        {[] { A::LoginOut(); }, "LoginOut()"},
        {[] { A::LoginWX(); }, "LoginWX()"},
        {[] { A::Notification(1, "a", 2, 3, kMap); }, "notifycation(1, 'a', 2L, 3, {z: 1, k: v})"},
        {[] { A::OnIconClicked(1); }, "OnIconClicked(1)"},
        {[] { A::OpenActivityNotice(); }, "openActivityNotice()"},
        {[] { A::OpenActivityPage(); }, "openActivity()"},
        {[] { A::OpenAd("a"); }, "openAd('a')"},
        {[] { A::OpenExitGame(); }, "openExitGame()"},
        {[] { A::OpenInnerURL("a"); }, "openVGUrl('a')"},
        {[] { A::OpenMoreGame(); }, "openMoreGame()"},
        {[] { A::OpenNotificationWin(); }, "openNotificationWin()"},
        {[] { A::OpenPrivacyPolicy(); }, "openPrivacyPolicy()"},
        {[] { A::OpenRank(); }, "openRank()"},
        {[] { A::OpenUserAgreement(); }, "openUserAgreement()"},
        {[] { A::OrderPay(1); }, "orderPay(1)"},
        {[] { A::OrderPay(1, "a"); }, "orderPay(1, 'a')"},
        {[] { A::OrderPay(1, 2, "a"); }, "orderPay(1, 2, 'a')"},
        {[] { A::PrivacyPolicy(); }, "privacyPolicy()"},
        {[] { A::RemoveSplash(); }, "removeSplash()"},
        {[] { A::SavePhoto("a"); }, "SavePhoto('a')"},
        {[] { A::setFirstLaunchEvent("a", "b", "c", "d"); }, "setFirstLaunchEvent('a', 'b', 'c', 'd')"},
        {[] { A::SetLoginId("a", "b"); }, "SetLoginId('a', 'b')"},
        {[] { A::share("a", "b", "c", "d"); }, "share({imagePath: a, title: b, imageUrl: c, url: d})"},
        {[] { A::share("", "", "c", ""); }, "share({imagePath: , imageUrl: c})"},
        {[] { A::ShockPhone(); }, "ShockPhone()"},
        {[] { A::ShockPhoneTime(1); }, "ShockPhoneTime(1)"},
        {[] { A::StartLevel("a"); }, "startLevel('a')"},
        {[] { A::TJCustomEvent("a"); }, "TJCustomEvent('a')"},
        {[] { A::TJCustomEvent("a", "b"); }, "TJCustomEvent('a', 'b')"},
        {[] { A::TJCustomEvent("a", "b", "c", 1); }, "TJCustomEvent('a', 'b', 'c', 1)"},
        {[] { A::TJEvent("a", "b", "c"); }, "TjEvent('a', 'b', 'c')"},
        {[] { A::UseCDKey("a"); }, "useCDKey('a')"},
    };
    expectCalls("activity", cases);
}

// The managers call the AndroidBridge class instead, where the same request can have another name
// or type: OpenActivityPage is openActivityPage here but openActivity on the activity, and
// ShockPhoneTime sends 1L here but a plain 1 there. A row can therefore not simply be copied from
// one table to the other.
TEST_F(JavaCalls, OfTheManagers) {
    auto& ad = ads();
    // Instance() comes back empty once the scene is cleared, so these references count on the test
    // leaving the scene alone.
    auto& pay = *PayManager::Instance();
    auto& tj = *TjManager::Instance();
    auto& core = *CoreManager::Instance();
    auto& social = *SocialManager::Instance();
    auto& tool = *ToolManager::Instance();
    auto& cash = *CashManager::Instance();
    auto& xyx = *XyxManager::Instance();
    // Each field holds a word of its own, so the expected calls show what was sent. Only the way
    // to open differs: image ends with the exposure report, while url, market and the others end
    // in a call that takes link, and for miniProgram and marketplus also param.
    const auto item = [](const char* open) { return XYXItem{"icon", "image", "link", open, "param", "show", "click"}; };
    // Some calls carry other arguments than the caller wrote: OpenYsAd adds a final 1,
    // PAY_TYPE_AliGame travels as 116, DomainType::App as 1, and GetRedPacketSwitch asks
    // getCustomSwitch for the key redpacket. HideBanner, CloseNative and HideMiniVideo are all
    // closeAd with a fixed placement. An empty callback, {}, does not hold the call back.
    const std::initializer_list<Case> cases = {
        {[&] { ad.OpenAd("a", 1, 2, 3, 4); }, "openYsAd('a', 1, 2, 3, 4)"},
        {[&] { ad.OpenYsAd("a", 2, 3, 4, 5); }, "openYsAd('a', 2, 3, 4, 5, 1)"},
        {[&] { ad.CloseAd("a"); }, "closeAd('a')"},
        {[&] { ad.IsAdReady("a"); }, "isAdReady('a'):bool"},
        {[&] { ad.IsAdBeOpenInLevel("a", 1); }, "isAdBeOpenInLevel('a', 1):bool"},
        {[&] { ad.GetAdPositionParam("a", "b"); }, "getAdPositionParam('a', 'b'):String"},
        {[&] { ad.IsAdTypeExist("a"); }, "isAdTypeExist('a'):bool"},
        {[&] { ad.GetVideoLimitOpenNum(); }, "getVideoLimitOpenNum():int"},
        {[&] { SDKManager::ShowInterstitial("pause"); }, "openAd('pause')"},
        {[&] { SDKManager::ShowBanner(); }, "openAd('banner')"},
        {[&] { SDKManager::HideBanner(); }, "closeAd('banner')"},
        {[&] { SDKManager::CloseNative(); }, "closeAd('load_msg')"},
        {[&] { SDKManager::HideMiniVideo(); }, "closeAd('mini_video')"},

        {[&] { pay.OrderPay(1, {}); }, "orderPay(1)"},
        {[&] { pay.OrderPay(1, "a", {}); }, "orderPay(1, 'a')"},
        {[&] { pay.OrderPay(1, 2, "a", {}); }, "orderPay(1, 2, 'a')"},
        {[&] { pay.OrderPayWithType(1, 2, PAY_TYPE_AliGame, "a", {}); }, "orderPayWithType(1, 2, 116, 'a')"},
        {[&] { pay.GetGiftCtrlFlagUse(1); }, "getGiftCtrlFlagUse(1):int"},
        {[&] { pay.IsSupportExit(); }, "isSupportExit():bool"},
        {[&] { pay.OpenExitGame(); }, "openExitGame()"},
        {[&] { pay.IsMoreGameBtn(); }, "isMoreGameBtn():bool"},
        {[&] { SDKManager::ShowMoreGame(); }, "openMoreGame()"},
        {[&] { pay.IsPayReady(); }, "isPayReady():bool"},
        {[&] { pay.GetDefaultFeeInfo(); }, "getDefaultFeeInfo():String"},
        {[&] { pay.GetDefaultPayType(); }, "getDefaultPayType():int"},
        {[&] { pay.IsBillingPointExist("a"); }, "isBillingPointExist('a'):bool"},
        {[&] { pay.GetButtonType(1); }, "getButtonType(1):int"},
        {[&] { pay.GetMarketType(); }, "getMarketType():int"},
        {[&] { pay.OpenMarket("a"); }, "openMarket('a')"},
        {[&] { pay.OpenAppraise(); }, "openAppraise()"},

        {[&] { tj.TJCustomEvent("a"); }, "TJCustomEvent('a')"},
        {[&] { tj.TJCustomEvent("a", "b"); }, "TJCustomEvent('a', 'b')"},
        {[&] {
             // The braces make a map of one pair, so Java gets {k: v} and not a second string as
             // in the row above.
             tj.TJCustomEvent("a", {{"k", "v"}});
         },
         "TJCustomEvent('a', {k: v})"},
        {[&] { tj.TJEventValue("a", kMap, 1); }, "TJEventValue('a', {z: 1, k: v}, 1)"},
        {[&] { tj.StartLevel("a"); }, "startLevel('a')"},
        {[&] { tj.FinishLevel("a", "b"); }, "finishLevel('a', 'b')"},
        {[&] { tj.FailLevel("a", "b"); }, "failLevel('a', 'b')"},
        {[&] { tj.TJPay(1, 2, 3); }, "TJPay(1d, 2d, 3)"},
        {[&] { tj.TJPayAndBuy(1, "a", 2, 3, 4); }, "TJPayAndBuy(1d, 'a', 2, 3d, 4)"},
        {[&] { tj.onPageStart("a"); }, "onPageStart('a')"},
        {[&] { tj.onPageEnd("a"); }, "onPageEnd('a')"},

        {[&] { core.UseCDKey("a"); }, "useCDKey('a')"},
        {[&] { core.CDKeyIsSupport(); }, "CDKeyIsSupport():bool"},
        {[&] { core.OpenActivityPage(); }, "openActivityPage()"},
        {[&] { core.OpenActivityNotice(); }, "openActivityNotice()"},
        {[&] { core.OpenRank(); }, "openRank()"},
        {[&] { core.OpenUserAgreement(); }, "openUserAgreement()"},
        {[&] { SDKManager::ShowPrivacy(); }, "openPrivacyPolicy()"},
        {[&] { SDKManager::ShowUserAgree(); }, "openUserAgreementByWeb()"},
        {[&] { core.OpenUserAgreementNoCompany(); }, "openUserAgreementNoCompany()"},
        {[&] { core.OpenFeedback(); }, "openFeedback()"},
        {[&] { core.OpenMarketPlus("a", "b"); }, "openMarketPlus('a', 'b')"},
        {[&] { core.SumbitRankData("a", 1, 2, 3, 4); }, "sumbitRankData('a', 1, 2, 3, 4)"},
        {[&] { core.SetGameName("a"); }, "setGameName('a')"},
        {[&] { core.GetAppName(); }, "getAppName():String"},
        {[&] { core.GetChannel(); }, "getChannel():String"},
        {[&] { core.GetPrjid(); }, "getPrjid():String"},
        {[&] { core.GetAppid(); }, "getAppid():String"},
        {[&] { core.GetLsn(); }, "getLsn():String"},
        {[&] { core.GetUuid(); }, "getUuid():String"},
        {[&] { core.GetImsi(); }, "getImsi():String"},
        {[&] { core.GetImei(); }, "getImei():String"},
        {[&] { core.GetAppkey(); }, "getAppkey():String"},
        {[&] { core.GetNetState(); }, "getNetState():int"},
        {[&] { core.GetPackageName(); }, "getPkgName():String"},
        {[&] { core.GetVerName(); }, "getVerName():String"},
        {[&] { core.GetAuditSwitch(); }, "getAuditSwitch():bool"},
        {[&] { core.GetRedPacketSwitch(); }, "getCustomSwitch('redpacket'):String"},
        {[&] { core.OpenUrl("a"); }, "openUrl('a')"},
        {[&] { core.OpenInnerUrl("a"); }, "openInnerUrl('a')"},
        {[&] { core.OpenDialogWeb("a", "b"); }, "openDialogWeb('a', 'b')"},
        {[&] { core.OpenActivityWeb("a", "b"); }, "openActivityWeb('a', 'b')"},
        {[&] { core.NotifyNotification(1, "a", 2, 3, kMap); }, "notifyNotification(1, 'a', 2L, 3, {z: 1, k: v})"},
        {[&] { core.CancleNotification(1); }, "cancleNotification(1)"},
        {[&] { core.CloseAccount(); }, "closeAccount()"},

        {[&] { social.Login(1, {}); }, "login(1)"},
        {[&] { social.GetUserInfo(1, {}); }, "getUserInfo(1)"},
        {[&] { social.Share(kMap); }, "share({z: 1, k: v})"},

        {[&] { tool.ShockPhone(); }, "shockPhone()"},
        {[&] { tool.ShockPhoneTime(1); }, "shockPhoneTime(1L)"},
        {[&] { tool.ApplicationExit(); }, "applicationExit()"},
        {[&] { tool.SetKeyEnable(); }, "setKeyEnable()"},
        {[&] { tool.ShowToast("a"); }, "showToast('a')"},

        {[&] { cash.setDomainType(DomainType::App); }, "setDomainType(1)"},
        {[&] { cash.getCashConfig(); }, "getCashConfig()"},
        {[&] { cash.reportBalance(1, 2); }, "reportBalance(1, 2)"},
        {[&] { cash.cashMoney(1, "a", "b", 2, 3); }, "cashMoney(1, 'a', 'b', 2f, 3)"},

        {[&] { xyx.LoadRemoteData(); }, "nativeGetConfigString():String"},
        {[&] { xyx.Exposure("a", "b"); }, "exposure('a', 'b')"},
        {[&] { xyx.handleClick(item("image")); }, "exposure('click', 'icon')"},
        {[&] { xyx.handleClick(item("url")); }, "openInnerUrl('link')"},
        {[&] { xyx.handleClick(item("miniProgram")); }, "openMiniProgram('link', 'param')"},
        {[&] { xyx.handleClick(item("market")); }, "openMarket('link')"},
        {[&] { xyx.handleClick(item("download")); }, "downloadApp('link')"},
        {[&] { xyx.handleClick(item("marketplus")); }, "openMarketPlus('link', 'param')"},
    };
    expectCalls("AndroidBridge", cases);

    // A build without the SDK's class has the same methods on the activity.
    AndroidBridge::Instance().Dispose();
    // Dispose comes first so that the bridge has to look for its class anew and, finding none,
    // turns to the activity.
    java->hasClasses = false;
    expectCalls("activity", cases);
}

// With no activity the two layers differ. AndroidManager stays quiet: Init and OrderPay pass
// without a call, GetIconURL returns a fixed text and GetChannel an empty optional. CoreManager
// throws instead, so its callers must be ready for a JavaException.
TEST_F(JavaCalls, WithoutAnActivityAreNeutralOrFailUntilThereIsOne) {
    java->hasActivity = false;
    AndroidManager::Init();
    AndroidManager::OrderPay(1);
    EXPECT_EQ(AndroidManager::GetIconURL(3), "the iconURL is null...");
    EXPECT_EQ(AndroidManager::GetChannel(), std::nullopt);
    EXPECT_THROW(CoreManager::Instance()->GetChannel(), engine::JavaException);
    EXPECT_THAT(java->takeCalls(), ElementsAre());

    // The earlier failure must not be remembered: the same call works as soon as an activity is
    // there.
    java->hasActivity = true;
    EXPECT_EQ(CoreManager::Instance()->GetChannel(), "huawei");
}

TEST_F(JavaCalls, ThatFailReachTheCallerExceptForTheActivitysChannel) {
    // Both answers have the wrong type, a number for a String and a text for an int. The mismatch
    // comes out of GetIconCount as a JavaException, while GetChannel turns it into an empty
    // optional, the same result as with no activity.
    java->results = {{"getChannel", 7}, {"GetIconCount", "seven"}};
    EXPECT_THROW(AndroidManager::GetIconCount(), engine::JavaException);
    EXPECT_EQ(AndroidManager::GetChannel(), std::nullopt);
}

TEST_F(JavaCalls, ManagersTakeAnObjectOfTheirNameOutliveScenesAndEndWithTheApplication) {
    engine::Scene& scene = engine::Scene::get();
    // The node is added before the first Instance(), which then puts the manager on the node that
    // bears its class name rather than on one of its own.
    const engine::Node& prepared = scene.root().addChild("TjManager");
    const auto manager = TjManager::Instance();
    EXPECT_EQ(&manager->node(), &prepared);
    EXPECT_EQ(manager->mTag, "Tj");
    EXPECT_TRUE(prepared.keptAcrossScenes);
    EXPECT_EQ(TjManager::Instance(), manager);

    // Clearing the scene ends the manager, and Instance() then returns empty instead of making a
    // new one, so code that runs this late must test the result. Neither manager nor prepared is
    // used after this point.
    scene.clear();
    EXPECT_FALSE(TjManager::Instance());
}

}  // namespace
