#include "desktop/offline_services.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/io/files.h"
#include "engine/io/http.h"

namespace desktop {
using namespace engine;
namespace {

constexpr std::string_view kTimePath = "/common/getSystemTime";
constexpr std::string_view kVersionFile = "Android/VersionNo/version.txt";

std::optional<HttpAnswer> answer(const HttpCall& call) {
    if (!call.url.starts_with('/')) return std::nullopt;
    const std::string path = call.url.substr(0, call.url.find('?'));
    if (path == kTimePath) return HttpAnswer{fmt::format(R"({{"timestamp":"{}"}})", Clock::get().unixTime())};
    if (path.ends_with(kVersionFile)) {
        // Whatever the game has is the latest, also when it came from a server that is no longer set.
        if (auto version = readFile(Device::get().dataFolder / kVersionFile)) return HttpAnswer{*std::move(version)};
    }
    return HttpAnswer{.error = "The service has no address"};
}

}  // namespace

void answerOfflineServices() { Http::get().answerInProcess = answer; }

}  // namespace desktop
