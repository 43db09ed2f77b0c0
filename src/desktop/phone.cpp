#include "desktop/phone.h"

#include "engine/core/device.h"
#include "engine/io/files.h"

namespace desktop {
namespace {

constexpr std::string_view kFileClass = "MyJar";
constexpr std::string_view kSdkClass = "com.orvanta.game.AndroidBridge";

void copyPackagedFile(const std::string& source, const std::string& target) {
    const auto bytes = engine::readFile(engine::Device::get().assetsFolder / source);
    if (!bytes) throw engine::JavaException(source + " is not packaged with the game");
    engine::writeFile(target, *bytes);
}

}  // namespace

void Phone::attach(std::string channel) {
    engine::JavaBridge::get().runtime = std::make_unique<Phone>(std::move(channel));
}

bool Phone::has(const engine::JavaObject& target) const {
    const std::string& name = target.className();
    return name.empty() || name == kFileClass || name == kSdkClass;
}

engine::JavaValue Phone::call(const engine::JavaCall& call) {
    if (call.method == "copyFile")
        copyPackagedFile(std::get<std::string>(call.arguments.at(0)), std::get<std::string>(call.arguments.at(1)));
    if (call.method == "getChannel") return channel_;
    return call.emptyResult;
}

}  // namespace desktop
