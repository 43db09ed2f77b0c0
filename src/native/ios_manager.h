// The services that an iOS build would supply. There is no such build, so none of them does anything.
#pragma once

#include <cstdint>
#include <string>

// Offers a set of SDK services whose bodies return at once. The void methods ignore their
// arguments, and none of the methods takes a callback, so a caller must not wait for an answer.
// Queries give fixed values: false from every bool method, 0 for the gift flag, and mostly empty
// text. The methods are not virtual, so a subclass cannot supply real behaviour through an
// IOSManager pointer; the bodies themselves would have to change. The class has no fields, so
// calls may come in any order.
class IOSManager {
    using Text = const std::string&;

public:
    void restorePurchase() {}
    void OpenAd(Text) {}
    void OpenYsAd(Text, int, int, int, int) {}
    void CloseAd(Text) {}
    bool IsAdReady(Text) { return false; }
    bool IsAdBeOpenInLevel(Text, int) { return false; }
    void ShockPhone() {}
    void TJCustomEvent(Text) {}
    void TJCustomEvent2(Text, Text) {}
    void TJCustomEvent3(Text /*eventId*/, Text /*jsonMap*/) {}
    void TJCustomEvent4(Text, Text, Text, int) {}
    void StartLevel(Text) {}
    void FailLevel(Text) {}
    void FinishLevel(Text) {}
    void OrderPay(int) {}
    void OrderPay2(int, Text) {}
    void OrderPay3(int, int, Text) {}
    bool IsPayReady() { return false; }
    void UseCDKey(Text) {}
    int GetGiftCtrlFlagUse(int) { return 0; }
    void OpenActivityPage() {}
    void OpenActivityNotice() {}
    void OpenRank() {}
    void OpenUserAgreement() {}
    void OpenFeedback() {}
    std::string GetPrjid() { return ""; }
    std::string GetGameList() { return ""; }
    void SetGameName(Text) {}
    void joinQQGroup(Text /*rawKey*/, Text /*rawUid*/) {}
    void copyTextToClipboard(Text) {}
    void copyFile(Text /*sourcePath*/, Text /*filePath*/) {}
    void LoginWX() {}
    void LoginFB() {}
    // GetAppid, GetLsn and GetPid answer with fixed text instead of an empty one, so a non-empty
    // result tells a caller nothing about the device.
    std::string GetAppid() { return "123456"; }
    std::string GetLsn() { return "298"; }
    std::string GetImsi() { return ""; }
    std::string GetImei() { return ""; }
    std::string GetMmid() { return ""; }
    std::string GetPid() { return "112233"; }
    std::string GetAppkey() { return ""; }
    void openFBHomepage() {}
    bool SupportAppleLogin() { return false; }
    void LoginApple() {}
    void NotifyNotification(int /*id*/, Text /*body*/, std::int64_t /*fireDate*/, int /*unitInterval*/, Text /*info*/) {
    }
    void CancleNotification(int) {}
    void CancleNotificationAll() {}
    bool GetNotificationSwitch() { return false; }
    void JumpToNotificationSetting() {}
    void JumpToAppStore() {}
    void requestNotificationAuthorization() {}
    std::string GetPackageName() { return ""; }
    bool IsVIP(Text /*id*/) { return false; }
    void OpenDialogWeb(Text /*url*/, Text /*title*/) {}
    bool share(Text /*imagePath*/, Text /*title*/, Text /*content*/, Text /*url*/) { return false; }
    void SavePhoto(Text) {}
};
