// Analytics events. Nothing is queued or retried here: the SDK decides when they are sent.
//
//     TjManager::Instance()->TJCustomEvent("ad_video_show", "pause");
//     TjManager::Instance()->TJCustomEvent("Level_pvp", {{"pvp_Win", "0"}});
#pragma once

#include "native/android_bridge.h"
#include "native/extend/mono_singleton.h"

namespace Zr {

// Passes analytics events straight through to the platform in three layers. TjManager is what
// callers use; its methods forward their arguments to mInterface, a TjAndroid held as a TjBase,
// and TjAndroid hands them to callSdk under the Java method's name. The bodies of TjBase are
// empty, so an operation that a platform leaves out is dropped silently. A new event therefore
// needs a method in all three places, and no method returns a result to its caller.
struct TjBase : Extend::PlatformInterface {
    virtual void TJCustomEvent(Text) {}
    virtual void TJCustomEvent(Text, Text) {}
    virtual void TJCustomEvent(Text, const Attributes&) {}
    virtual void TJEventValue(Text, const Attributes&, int) {}
    virtual void StartLevel(Text) {}
    virtual void FinishLevel(Text, Text) {}
    virtual void FailLevel(Text, Text) {}
    virtual void TJPay(double, double, int) {}
    virtual void TJPayAndBuy(double, Text, int, double, int) {}
    virtual void onPageStart(Text) {}
    virtual void onPageEnd(Text) {}
};

struct TjAndroid : TjBase {
    void TJCustomEvent(Text eventId) override { callSdk("TJCustomEvent", eventId); }
    void TJCustomEvent(Text eventId, Text label) override { callSdk("TJCustomEvent", eventId, label); }
    void TJCustomEvent(Text eventId, const Attributes& map) override {
        // The attributes go through DicToMap, as in TJEventValue, before they are handed to the
        // SDK.
        callSdk("TJCustomEvent", eventId, DicToMap(map));
    }
    void TJEventValue(Text eventId, const Attributes& map, int duration) override {
        callSdk("TJEventValue", eventId, DicToMap(map), duration);
    }
    // Java matches the quoted name by its exact spelling, and here it starts in lower case, unlike
    // the C++ one.
    void StartLevel(Text level) override { callSdk("startLevel", level); }
    void FinishLevel(Text level, Text score) override { callSdk("finishLevel", level, score); }
    void FailLevel(Text level, Text score) override { callSdk("failLevel", level, score); }
    // Money and coin are both doubles, so swapping them would still compile; keep the order the
    // same in all three layers.
    void TJPay(double money, double coin, int source) override { callSdk("TJPay", money, coin, source); }
    void TJPayAndBuy(double money, Text item, int number, double price, int source) override {
        callSdk("TJPayAndBuy", money, item, number, price, source);
    }
    void onPageStart(Text sid) override { callSdk("onPageStart", sid); }
    void onPageEnd(Text sid) override { callSdk("onPageEnd", sid); }
};

struct TjPc : TjBase {};

class TjManager : public Extend::MonoSingleton<TjManager, TjBase, TjAndroid> {
public:
    // Instance() names the scene object from this tag: "Tj" gives "TjManager".
    static constexpr const char* kTag = "Tj";

    void TJCustomEvent(Text eventId) { mInterface->TJCustomEvent(eventId); }
    void TJCustomEvent(Text eventId, Text label) { mInterface->TJCustomEvent(eventId, label); }
    void TJCustomEvent(Text eventId, const Attributes& map) { mInterface->TJCustomEvent(eventId, map); }
    void TJEventValue(Text eventId, const Attributes& map, int duration) {
        mInterface->TJEventValue(eventId, map, duration);
    }
    void StartLevel(Text level) { mInterface->StartLevel(level); }
    void FinishLevel(Text level, Text score) { mInterface->FinishLevel(level, score); }
    void FailLevel(Text level, Text score) { mInterface->FailLevel(level, score); }
    void TJPay(double money, double coin, int source) { mInterface->TJPay(money, coin, source); }
    void TJPayAndBuy(double money, Text item, int number, double price, int source) {
        mInterface->TJPayAndBuy(money, item, number, price, source);
    }
    void onPageStart(Text sid) { mInterface->onPageStart(sid); }
    void onPageEnd(Text sid) { mInterface->onPageEnd(sid); }

    /// Without this form, one pair of texts in braces would also read as a label.
    void TJCustomEvent(Text eventId, std::initializer_list<Attributes::value_type> map) {
        // Naming the type selects the const Attributes& form; passing the list itself would match
        // this overload again and recurse without end.
        TJCustomEvent(eventId, Attributes(map));
    }
};

}  // namespace Zr
