#include "native/android_bridge.h"

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace Zr {
using namespace engine;

void AndroidBridge::OnSingletonInit() {
    target_ = JavaObject::ofClass("com.orvanta.game.AndroidBridge");
    if (!target_.exists()) {
        logWarning("AndroidBridge:OnsingletonInit can't find '{}'", target_.className());
        target_ = JavaObject::activity();
    }
    if (!JavaObject::activity().exists()) throw JavaException("AndroidManger curActivity is null !");
}

JavaValue DicToMap(const Attributes& attributes) {
    return Device::get().platform == Platform::Android ? JavaValue(attributes) : JavaValue();
}

}  // namespace Zr
