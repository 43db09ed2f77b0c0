// The managers' way to the SDK.
#pragma once

#include <string>

#include "engine/io/java_bridge.h"
#include "native/extend/singleton.h"

namespace Zr {

using Text = const std::string&;
using Attributes = engine::JavaMap;

/// Calls go to the SDK's Java class or, in a build without that class, to the activity. Their failures are not caught.
class AndroidBridge : public Extend::Singleton<AndroidBridge> {
public:
    /// Throws when there is no activity.
    void OnSingletonInit() override;

    template <class Result = void, class... Arguments>
    Result CallFun(const char* method, const Arguments&... arguments) const {
        return target_.call<Result>(method, arguments...);
    }

private:
    engine::JavaObject target_;
};

template <class Result = void, class... Arguments>
Result callSdk(const char* method, const Arguments&... arguments) {
    return AndroidBridge::Instance().CallFun<Result>(method, arguments...);
}

/// Null on any platform but Android.
engine::JavaValue DicToMap(const Attributes& attributes);

}  // namespace Zr
