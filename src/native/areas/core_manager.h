// What the SDK knows of the application (above all its channel and version), and the SDK's web pages.
#pragma once

#include "native/android_bridge.h"
#include "native/extend/mono_singleton.h"

namespace Zr {

struct CoreBase : Extend::PlatformInterface {
    virtual void UseCDKey(Text) {}
    virtual bool CDKeyIsSupport() { return false; }
    virtual void OpenActivityPage() {}
    virtual void OpenActivityNotice() {}
    virtual void OpenRank() {}
    virtual void OpenUserAgreement() {}
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void OpenUserAgreementNoCompany() {}
    virtual void OpenFeedback() {}
    virtual void OpenMarketPlus(Text, Text) {}
    virtual void SumbitRankData(Text, int, int, int, int) {}
    virtual void SetGameName(Text) {}
    virtual std::string GetAppName() { return ""; }
    virtual std::string GetChannel() { return ""; }
    virtual std::string GetPrjid() { return ""; }
    virtual std::string GetAppid() { return ""; }
    virtual std::string GetLsn() { return ""; }
    virtual std::string GetUuid() { return ""; }
    virtual std::string GetImsi() { return ""; }
    virtual std::string GetImei() { return ""; }
    virtual std::string GetAppkey() { return ""; }
    virtual int GetNetState() { return -1; }
    virtual std::string GetPackageName() { return ""; }
    virtual std::string GetVerName() { return ""; }
    virtual bool GetAuditSwitch() { return true; }
    virtual std::string GetCustomSwitch(Text) { return ""; }
    virtual void OpenUrl(Text) {}
    virtual void OpenInnerUrl(Text) {}
    virtual void OpenDialogWeb(Text, Text) {}
    virtual void OpenActivityWeb(Text, Text) {}
    virtual void NotifyNotification(int, Text, std::int64_t, int, const Attributes&) {}
    virtual void CancleNotification(int) {}
    virtual void CancleNotificationAll() {}
    virtual bool Fastmark() { return false; }
    virtual void JumpComment() {}
    virtual void CloseAccount() {}
};

struct CoreAndroid : CoreBase {
    void UseCDKey(Text dhm) override { callSdk("useCDKey", dhm); }
    bool CDKeyIsSupport() override { return callSdk<bool>("CDKeyIsSupport"); }
    void OpenActivityPage() override { callSdk("openActivityPage"); }
    void OpenActivityNotice() override { callSdk("openActivityNotice"); }
    void OpenRank() override { callSdk("openRank"); }
    void OpenUserAgreement() override { callSdk("openUserAgreement"); }
    void OpenPrivacyPolicy() override { callSdk("openPrivacyPolicy"); }
    void OpenUserAgreementByWeb() override { callSdk("openUserAgreementByWeb"); }
    void OpenUserAgreementNoCompany() override { callSdk("openUserAgreementNoCompany"); }
    void OpenFeedback() override { callSdk("openFeedback"); }
    void OpenMarketPlus(Text url, Text param) override { callSdk("openMarketPlus", url, param); }
    void SumbitRankData(Text userId, int level, int score, int usedCoins, int leftCoins) override {
        callSdk("sumbitRankData", userId, level, score, usedCoins, leftCoins);
    }
    void SetGameName(Text gameName) override { callSdk("setGameName", gameName); }
    std::string GetAppName() override { return callSdk<std::string>("getAppName"); }
    std::string GetChannel() override { return callSdk<std::string>("getChannel"); }
    std::string GetPrjid() override { return callSdk<std::string>("getPrjid"); }
    std::string GetAppid() override { return callSdk<std::string>("getAppid"); }
    std::string GetLsn() override { return callSdk<std::string>("getLsn"); }
    std::string GetUuid() override { return callSdk<std::string>("getUuid"); }
    std::string GetImsi() override { return callSdk<std::string>("getImsi"); }
    std::string GetImei() override { return callSdk<std::string>("getImei"); }
    std::string GetAppkey() override { return callSdk<std::string>("getAppkey"); }
    int GetNetState() override { return callSdk<int>("getNetState"); }
    std::string GetPackageName() override { return callSdk<std::string>("getPkgName"); }
    std::string GetVerName() override { return callSdk<std::string>("getVerName"); }
    bool GetAuditSwitch() override { return callSdk<bool>("getAuditSwitch"); }
    std::string GetCustomSwitch(Text key) override { return callSdk<std::string>("getCustomSwitch", key); }
    void OpenUrl(Text url) override { callSdk("openUrl", url); }
    void OpenInnerUrl(Text url) override { callSdk("openInnerUrl", url); }
    void OpenDialogWeb(Text url, Text title) override { callSdk("openDialogWeb", url, title); }
    void OpenActivityWeb(Text url, Text title) override { callSdk("openActivityWeb", url, title); }
    void NotifyNotification(int id, Text body, std::int64_t fireDate, int unitInterval,
                            const Attributes& info) override {
        callSdk("notifyNotification", id, body, fireDate, unitInterval, DicToMap(info));
    }
    void CancleNotification(int id) override { callSdk("cancleNotification", id); }
    void CloseAccount() override { callSdk("closeAccount"); }
};

struct CorePc : CoreBase {
    std::string GetAppName() override { return "Cuebright 3D"; }
};

class CoreManager : public Extend::MonoSingleton<CoreManager, CoreBase, CoreAndroid> {
public:
    static constexpr const char* kTag = "Core";

    void UseCDKey(Text dhm) { mInterface->UseCDKey(dhm); }
    bool CDKeyIsSupport() { return mInterface->CDKeyIsSupport(); }
    void OpenActivityPage() { mInterface->OpenActivityPage(); }
    void OpenActivityNotice() { mInterface->OpenActivityNotice(); }
    void OpenRank() { mInterface->OpenRank(); }
    void OpenUserAgreement() { mInterface->OpenUserAgreement(); }
    void OpenPrivacyPolicy() { mInterface->OpenPrivacyPolicy(); }
    void OpenUserAgreementByWeb() { mInterface->OpenUserAgreementByWeb(); }
    void OpenUserAgreementNoCompany() { mInterface->OpenUserAgreementNoCompany(); }
    void OpenFeedback() { mInterface->OpenFeedback(); }
    void OpenMarketPlus(Text url, Text param) { mInterface->OpenMarketPlus(url, param); }
    void SumbitRankData(Text userId, int level, int score, int usedCoins, int leftCoins) {
        mInterface->SumbitRankData(userId, level, score, usedCoins, leftCoins);
    }
    void SetGameName(Text gameName) { mInterface->SetGameName(gameName); }
    std::string GetAppName() { return mInterface->GetAppName(); }
    std::string GetChannel() { return mInterface->GetChannel(); }
    std::string GetPrjid() { return mInterface->GetPrjid(); }
    std::string GetAppid() { return mInterface->GetAppid(); }
    std::string GetLsn() { return mInterface->GetLsn(); }
    std::string GetUuid() { return mInterface->GetUuid(); }
    std::string GetImsi() { return mInterface->GetImsi(); }
    std::string GetImei() { return mInterface->GetImei(); }
    std::string GetAppkey() { return mInterface->GetAppkey(); }
    int GetNetState() { return mInterface->GetNetState(); }
    std::string GetPackageName() { return mInterface->GetPackageName(); }
    std::string GetVerName() { return mInterface->GetVerName(); }
    bool GetAuditSwitch() { return mInterface->GetAuditSwitch(); }
    std::string GetCustomSwitch(Text key) { return mInterface->GetCustomSwitch(key); }
    void OpenUrl(Text url) { mInterface->OpenUrl(url); }
    void OpenInnerUrl(Text url) { mInterface->OpenInnerUrl(url); }
    void OpenDialogWeb(Text url, Text title) { mInterface->OpenDialogWeb(url, title); }
    void OpenActivityWeb(Text url, Text title) { mInterface->OpenActivityWeb(url, title); }
    void NotifyNotification(int id, Text body, std::int64_t fireDate, int unitInterval, const Attributes& info) {
        mInterface->NotifyNotification(id, body, fireDate, unitInterval, info);
    }
    void CancleNotification(int id) { mInterface->CancleNotification(id); }
    void CancleNotificationAll() { mInterface->CancleNotificationAll(); }
    bool Fastmark() { return mInterface->Fastmark(); }
    void JumpComment() { mInterface->JumpComment(); }
    void CloseAccount() { mInterface->CloseAccount(); }
    std::string GetRedPacketSwitch() { return GetCustomSwitch("redpacket"); }
};

}  // namespace Zr
