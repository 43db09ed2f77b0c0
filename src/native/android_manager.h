// The activity bridge: one of the two ways to the SDK, which is built into the Android activity.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/service.h"
#include "engine/io/java_bridge.h"

/// Until `Init` has bound the activity, nothing is called and every result is a neutral one.
class AndroidManager : engine::Service<AndroidManager> {
    using Text = const std::string&;

public:
    /// Also makes the scene object "AndroidManager", to which the SDK sends `PayCheckCallBack`.
    static void Init();
    /// The SDK names an event of the game's bus.
    static void PayCheckCallBack(Text param);

    /// Null until the activity is bound.
    static engine::JavaValue DicToMap(const engine::JavaMap& map) {
        return get().m_curActivity ? engine::JavaValue(map) : engine::JavaValue();
    }

    // Purchases

    static void OrderPay(int payId) { call("orderPay", payId); }
    static void OrderPay(int payId, Text userData) { call("orderPay", payId, userData); }
    static void OrderPay(int payId, int price, Text userData) { call("orderPay", payId, price, userData); }
    static engine::JavaStrings GetLostPayList() { return ask("getPayList", engine::JavaStrings()); }
    static void ClearLostPayList() { call("clearPayList"); }
    static int GetGiftCtrlFlagUse(int giftId) { return ask("getGiftCtrlFlagUse", 0, giftId); }
    static bool IsVIp() { return ask("isVIp", false); }
    static void UseCDKey(Text dhm) { call("useCDKey", dhm); }

    // Ads and cross-promotion

    static void CacheAD() { call("cacheAD"); }
    static bool IsAdReady(Text nameAd) { return ask("isAdReady", false, nameAd); }
    static void OpenAd(Text nameAd) { call("openAd", nameAd); }
    static void CloseAd(Text nameAd) { call("closeAd", nameAd); }
    static int GetIconCount() { return ask("GetIconCount", 0); }
    static std::string GetIconURL(int id) { return ask<std::string>("GetIconURL", "the iconURL is null...", id); }
    static void OnIconClicked(int id) { call("OnIconClicked", id); }
    static bool IsMoreGameBtn() { return ask("isMoreGameBtn", false); }
    static void OpenMoreGame() { call("openMoreGame"); }

    // Analytics

    static void StartLevel(Text level) { call("startLevel", level); }
    static void FinishLevel(Text level, Text score) { call("finishLevel", level, score); }
    static void FailLevel(Text level, Text score) { call("failLevel", level, score); }
    static void TJCustomEvent(Text eventId) { call("TJCustomEvent", eventId); }
    static void TJCustomEvent(Text eventId, Text label) { call("TJCustomEvent", eventId, label); }
    static void TJCustomEvent(Text id, Text mode, Text id1, int num) { call("TJCustomEvent", id, mode, id1, num); }
    static void TJEvent(Text name, Text key, Text value) { call("TjEvent", name, key, value); }
    static void setFirstLaunchEvent(Text a, Text b, Text c, Text d) { call("setFirstLaunchEvent", a, b, c, d); }
    static void setLogFilePaths(Text /*path*/) {}

    // The application and the device

    /// Nothing without an activity, or when the call fails.
    static std::optional<std::string> GetChannel();
    static std::string GetAppid() { return ask("GetAppId", std::string()); }
    static std::string GetAppkey() { return ask("GetAppkey", std::string()); }
    static std::string GetImei() { return ask("GetImei", std::string()); }
    static std::string GetImsi() { return ask("GetImsi", std::string()); }
    static std::string GetLsn() { return ask("GetLsn", std::string()); }
    static std::string GetMmid() { return ask("GetMmid", std::string()); }
    static std::string GetObjId() { return ask<std::string>("GetObjId", "获取为空项目id"); }
    static std::string GetPid() { return ask("GetPid", std::string()); }
    static void RemoveSplash() { call("removeSplash"); }
    static bool IsSupportExit() { return ask("isSupportExit", false); }
    static void OpenExitGame() { call("openExitGame"); }
    static void ApplicationExit() { call("ApplicationExit"); }
    static void ShockPhone() { call("ShockPhone"); }
    static void ShockPhoneTime(int time) { call("ShockPhoneTime", time); }
    static void SavePhoto(Text imagePath) { call("SavePhoto", imagePath); }

    // Notifications

    static void Notification(int id, Text body, std::int64_t fireDate, int unitInterval, const engine::JavaMap& info) {
        call("notifycation", id, body, fireDate, unitInterval, DicToMap(info));
    }
    static void CancelNotification(int id) { call("cancleNotifycation", id); }
    static void CheckNotification() { call("checkNotification"); }
    static bool IsNotificationEnabled() { return ask("isNotificationEnabled", false); }
    static void OpenNotificationWin() { call("openNotificationWin"); }

    // The SDK's pages

    static void OpenActivityNotice() { call("openActivityNotice"); }
    static void OpenActivityPage() { call("openActivity"); }
    static void OpenInnerURL(Text url) { call("openVGUrl", url); }
    static void OpenPrivacyPolicy() { call("openPrivacyPolicy"); }
    static void PrivacyPolicy() { call("privacyPolicy"); }
    static void OpenUserAgreement() { call("openUserAgreement"); }
    static void OpenRank() { call("openRank"); }

    // Accounts

    static void LoginFB() { call("LoginFB"); }
    static void LoginWX() { call("LoginWX"); }
    static void LoginOut() { call("LoginOut"); }
    static void SetLoginId(Text isGuide, Text value) { call("SetLoginId", isGuide, value); }
    static void finishName() { call("finishName"); }
    static void share(Text imagePath, Text title, Text content, Text url);

private:
    friend Service;

    template <class... Arguments>
    static void call(const char* method, const Arguments&... arguments) {
        if (const auto& activity = get().m_curActivity) activity->call(method, arguments...);
    }
    template <class Result, class... Arguments>
    static Result ask(const char* method, Result whileUnbound, const Arguments&... arguments) {
        const auto& activity = get().m_curActivity;
        return activity ? activity->call<Result>(method, arguments...) : std::move(whileUnbound);
    }

    std::optional<engine::JavaObject> m_curActivity;
};
