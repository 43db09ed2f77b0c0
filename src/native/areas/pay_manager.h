// The SDK's wider payment services, its exit dialog and its more-games page. The mall orders through ADManager.
#pragma once

#include "native/android_bridge.h"
#include "native/extend/mono_singleton.h"

namespace Zr {

/// The SDK's payment channels.
enum PayTypeDef {
    PAY_TYPE_Free = -1,
    PAY_TYPE_NOFEE = 0,
    PAY_TYPE_QPAY = 1,
    PAY_TYPE_MM = 2,
    PAY_TYPE_CMGAME = 3,
    PAY_TYPE_UNI = 4,
    PAY_TYPE_UNIWo = 5,
    PAY_TYPE_CTEStore = 6,
    PAY_TYPE_Egame = 7,
    PAY_TYPE_Telecom = 9,
    PAY_TYPE_AliPay = 10,
    PAY_TYPE_WXPay = 11,
    PAY_TYPE_NetPay = 13,
    PAY_TYPE_Amigo = 100,
    PAY_TYPE_Duoku = 101,
    PAY_TYPE_Kugou = 102,
    PAY_TYPE_360 = 103,
    PAY_TYPE_OPPO = 104,
    PAY_TYPE_Anzhi = 105,
    PAY_TYPE_Mi = 106,
    PAY_TYPE_Vivo = 107,
    PAY_TYPE_MiWeChat = 108,
    PAY_TYPE_Meizu = 109,
    PAY_TYPE_UC = 110,
    PAY_TYPE_Midas = 111,
    PAY_TYPE_GooglePlay = 112,
    PAY_TYPE_Huawei = 113,
    PAY_TYPE_YSDK = 114,
    PAY_TYPE_COOLPAD = 115,
    PAY_TYPE_AliGame = 116,
};

struct PayBase : Extend::PlatformInterface {
    virtual void OrderPay(int) {}
    virtual void OrderPay(int, Text) {}
    virtual void OrderPay(int, int, Text) {}
    virtual int GetGiftCtrlFlagUse(int) { return 0; }
    virtual bool IsSupportExit() { return true; }
    virtual void OpenExitGame() {}
    virtual bool IsMoreGameBtn() { return false; }
    virtual void OpenMoreGame() {}
    virtual bool IsPayReady() { return true; }
    virtual std::string GetDefaultFeeInfo() { return ""; }
    virtual int GetDefaultPayType() { return 0; }
    virtual bool IsBillingPointExist(Text) { return true; }
    virtual int GetButtonType(int) { return 0; }
    virtual int GetMarketType() { return 0; }
    virtual void OrderPayWithType(int, int, int, Text) {}
    virtual void OpenMarket(Text) {}
    virtual void OpenAppraise() {}
};

struct PayAndroid : PayBase {
    void OrderPay(int payId) override { callSdk("orderPay", payId); }
    void OrderPay(int payId, Text userData) override { callSdk("orderPay", payId, userData); }
    void OrderPay(int payId, int price, Text userData) override { callSdk("orderPay", payId, price, userData); }
    int GetGiftCtrlFlagUse(int giftId) override { return callSdk<int>("getGiftCtrlFlagUse", giftId); }
    bool IsSupportExit() override { return callSdk<bool>("isSupportExit"); }
    void OpenExitGame() override { callSdk("openExitGame"); }
    bool IsMoreGameBtn() override { return callSdk<bool>("isMoreGameBtn"); }
    void OpenMoreGame() override { callSdk("openMoreGame"); }
    bool IsPayReady() override { return callSdk<bool>("isPayReady"); }
    std::string GetDefaultFeeInfo() override { return callSdk<std::string>("getDefaultFeeInfo"); }
    int GetDefaultPayType() override { return callSdk<int>("getDefaultPayType"); }
    bool IsBillingPointExist(Text bp) override { return callSdk<bool>("isBillingPointExist", bp); }
    int GetButtonType(int id) override { return callSdk<int>("getButtonType", id); }
    int GetMarketType() override { return callSdk<int>("getMarketType"); }
    void OrderPayWithType(int payId, int price, int payType, Text userData) override {
        callSdk("orderPayWithType", payId, price, payType, userData);
    }
    void OpenMarket(Text packageName) override { callSdk("openMarket", packageName); }
    void OpenAppraise() override { callSdk("openAppraise"); }
};

struct PayPc : PayBase {
    bool IsSupportExit() override { return false; }
};

class PayManager : public Extend::MonoSingleton<PayManager, PayBase, PayAndroid> {
public:
    static constexpr const char* kTag = "Pay";

    int GetGiftCtrlFlagUse(int giftId) { return mInterface->GetGiftCtrlFlagUse(giftId); }
    bool IsSupportExit() { return mInterface->IsSupportExit(); }
    void OpenExitGame() { mInterface->OpenExitGame(); }
    bool IsMoreGameBtn() { return mInterface->IsMoreGameBtn(); }
    void OpenMoreGame() { mInterface->OpenMoreGame(); }
    bool IsPayReady() { return mInterface->IsPayReady(); }
    std::string GetDefaultFeeInfo() { return mInterface->GetDefaultFeeInfo(); }
    int GetDefaultPayType() { return mInterface->GetDefaultPayType(); }
    bool IsBillingPointExist(Text bp) { return mInterface->IsBillingPointExist(bp); }
    int GetButtonType(int id) { return mInterface->GetButtonType(id); }
    int GetMarketType() { return mInterface->GetMarketType(); }
    void OpenMarket(Text packageName) { mInterface->OpenMarket(packageName); }
    void OpenAppraise() { mInterface->OpenAppraise(); }
    /// The SDK's exit dialog where it has one, else the canvas's "ExitPanel".
    void ShowExitPanel();

    /// With the answer's data and code. Only the latest order's is kept.
    using PayCallback = engine::Callback<Text, int>;
    void OrderPay(int payId, const PayCallback& done) { awaiting(done).OrderPay(payId); }
    void OrderPay(int payId, Text userData, const PayCallback& done) { awaiting(done).OrderPay(payId, userData); }
    void OrderPay(int payId, int price, Text userData, const PayCallback& done) {
        awaiting(done).OrderPay(payId, price, userData);
    }
    void OrderPayWithType(int payId, int price, int payType, Text userData, const PayCallback& done) {
        awaiting(done).OrderPayWithType(payId, price, payType, userData);
    }

    bool receive(Text method, Text text) override;
    /// "code#data".
    void PayCheckCallBack(Text param);

private:
    PayBase& awaiting(const PayCallback& done);

    PayCallback payCallFun;
};

}  // namespace Zr
