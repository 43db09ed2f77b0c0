// Small services of the device.
#pragma once

#include "native/android_bridge.h"
#include "native/extend/mono_singleton.h"

namespace Zr {

// Forwards small device requests, such as a phone shock, a toast or leaving the application, from
// ToolManager through mInterface to callSdk. ToolAndroid overrides each operation; ToolPc
// overrides none, so there a call ends in the empty bodies of ToolBase. Nothing is returned, so a
// caller cannot tell whether a request took effect.
struct ToolBase : Extend::PlatformInterface {
    virtual void ShockPhone() {}
    virtual void ShockPhoneTime(std::int64_t) {}
    virtual void ApplicationExit() {}
    virtual void SetKeyEnable() {}
    virtual void ShowToast(Text) {}
};

struct ToolAndroid : ToolBase {
    void ShockPhone() override { callSdk("shockPhone"); }
    void ShockPhoneTime(std::int64_t millseconds) override { callSdk("shockPhoneTime", millseconds); }
    void ApplicationExit() override { callSdk("applicationExit"); }
    void SetKeyEnable() override { callSdk("setKeyEnable"); }
    void ShowToast(Text str) override { callSdk("showToast", str); }
};

struct ToolPc : ToolBase {};

class ToolManager : public Extend::MonoSingleton<ToolManager, ToolBase, ToolAndroid> {
public:
    // Gives the manager's scene object the name "ToolManager".
    static constexpr const char* kTag = "Tool";

    void ShockPhone() { mInterface->ShockPhone(); }
    void ShockPhoneTime(std::int64_t millseconds) { mInterface->ShockPhoneTime(millseconds); }
    void ApplicationExit() { mInterface->ApplicationExit(); }
    void SetKeyEnable() { mInterface->SetKeyEnable(); }
    void ShowToast(Text str) { mInterface->ShowToast(str); }
};

}  // namespace Zr
