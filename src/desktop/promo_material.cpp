#include "desktop/promo_material.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace desktop {
using namespace engine;
namespace {

/// The SDK's own requests give up sooner than the game's downloads.
constexpr double kTimeoutSeconds = 10;
/// An address a line, for a few dozen icons; each line of a larger list would be kept as an icon of its own.
constexpr std::size_t kLargestIconList = 16 << 10;
/// A few dozen items. Each item is given its own copy of the report addresses, and a small tag costs dozens of bytes
/// once parsed, so the cost of a configuration grows faster than its size.
constexpr std::size_t kLargestPushConfig = 16 << 10;

/// The body of a request that has just ended well. Once it has ended, well or not, the request is dropped.
std::optional<std::string> take(std::optional<HttpRequest>& request) {
    if (!request || !request->done()) return std::nullopt;
    std::optional<std::string> body;
    if (request->ok()) {
        body = request->body();
    } else {
        logWarning("The promotion material did not arrive: {}", request->error());
    }
    request.reset();
    return body;
}

}  // namespace

PromoMaterial::PromoMaterial(const std::string& server) {
    if (server.empty()) return;
    iconsRequest_.emplace(
        HttpCall{.url = server + "/sdk/icons.txt", .timeout = kTimeoutSeconds, .sizeLimit = kLargestIconList});
    pushRequest_.emplace(
        HttpCall{.url = server + "/sdk/push.xml", .timeout = kTimeoutSeconds, .sizeLimit = kLargestPushConfig});
}

const std::vector<std::string>& PromoMaterial::icons() {
    if (const auto list = take(iconsRequest_)) {
        for (const std::string& line : split(*list, '\n')) {
            if (const std::string_view url = trim(line); !url.empty()) icons_.emplace_back(url);
        }
    }
    return icons_;
}

std::string PromoMaterial::iconUrl(int index) {
    const auto& urls = icons();
    return index >= 0 && index < int(urls.size()) ? urls[index] : std::string();
}

const std::string& PromoMaterial::pushConfig() {
    if (auto config = take(pushRequest_)) pushConfig_ = std::move(*config);
    return pushConfig_;
}

}  // namespace desktop
