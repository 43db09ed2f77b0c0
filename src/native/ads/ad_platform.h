// The ads area on each platform. ADManager owns the one in use.
#pragma once

#include "native/android_bridge.h"
#include "native/extend/mono_singleton.h"

namespace Zr {

/// Rectangles are in pixels from the screen's top left.
struct ADBase : Extend::PlatformInterface {
    virtual void OpenAd(Text /*adName*/) {}
    virtual void OpenAd(Text /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    virtual void OpenYsAd(Text /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    virtual void CloseAd(Text /*adName*/) {}
    virtual bool IsAdReady(Text /*adName*/) { return true; }
    virtual bool IsAdBeOpenInLevel(Text /*adName*/, int /*level*/) { return true; }
    virtual std::string GetAdPositionParam(Text /*adName*/, Text /*param*/) { return ""; }
    virtual bool IsAdTypeExist(Text /*adType*/) { return true; }
    virtual int GetVideoLimitOpenNum() { return 0; }
};

struct ADAndroid : ADBase {
    void OpenAd(Text name) override { callSdk("openAd", name); }
    void OpenAd(Text name, int w, int h, int x, int y) override { callSdk("openYsAd", name, w, h, x, y); }
    void OpenYsAd(Text name, int w, int h, int x, int y) override { callSdk("openYsAd", name, w, h, x, y, 1); }
    void CloseAd(Text name) override { callSdk("closeAd", name); }
    bool IsAdReady(Text name) override { return callSdk<bool>("isAdReady", name); }
    bool IsAdBeOpenInLevel(Text name, int level) override { return callSdk<bool>("isAdBeOpenInLevel", name, level); }
    std::string GetAdPositionParam(Text name, Text param) override {
        return callSdk<std::string>("getAdPositionParam", name, param);
    }
    bool IsAdTypeExist(Text type) override { return callSdk<bool>("isAdTypeExist", type); }
    int GetVideoLimitOpenNum() override { return callSdk<int>("getVideoLimitOpenNum"); }
};

struct ADPc : ADBase {
    using ADBase::OpenAd;
    /// Counts as watched at once.
    void OpenAd(Text name) override;
};

}  // namespace Zr
