// Paying out red-packet balances.
#pragma once

#include "native/android_bridge.h"
#include "native/extend/mono_singleton.h"

namespace Zr {

enum class DomainType { Game, App };

struct CashBase : Extend::PlatformInterface {
    virtual void setDomainType(DomainType) {}
    virtual void getCashConfig() {}
    virtual void reportBalance(int, int) {}
    virtual void cashMoney(int, Text, Text, float, int) {}
};

struct CashAndroid : CashBase {
    void setDomainType(DomainType type) override { callSdk("setDomainType", int(type)); }
    void getCashConfig() override { callSdk("getCashConfig"); }
    void reportBalance(int redBalance, int videoNumbs) override { callSdk("reportBalance", redBalance, videoNumbs); }
    void cashMoney(int type, Text openid, Text accessToken, float amount, int withdrawType) override {
        callSdk("cashMoney", type, openid, accessToken, amount, withdrawType);
    }
};

struct CashPc : CashBase {};

class CashManager : public Extend::MonoSingleton<CashManager, CashBase, CashAndroid> {
public:
    static constexpr const char* kTag = "Cash";

    void setDomainType(DomainType type) { mInterface->setDomainType(type); }
    void getCashConfig() { mInterface->getCashConfig(); }
    void reportBalance(int redBalance, int videoNumbs) { mInterface->reportBalance(redBalance, videoNumbs); }
    void cashMoney(int type, Text openid, Text accessToken, float amount, int withdrawType) {
        mInterface->cashMoney(type, openid, accessToken, amount, withdrawType);
    }
    /// Asks nothing: the callback waits for the next answer that the SDK sends.
    void GetRedPacketInfo(engine::Callback<bool, Text> done) { getRedPacketInfoCallFun = std::move(done); }

    bool receive(Text method, Text text) override;
    /// "info#x#code", where the code 0 is success.
    void GetCashInfoCallBack(Text param);

private:
    engine::Callback<bool, Text> getRedPacketInfoCallFun;
};

}  // namespace Zr
