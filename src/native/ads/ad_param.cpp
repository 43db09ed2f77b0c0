#include "native/ads/ad_param.h"

namespace Zr {

std::optional<ADParam> ADParam::parse(std::string_view answer) {
    constexpr const char* kKeys[] = {"positionName", "result", "ecpm", "sid", "agentName", "openType"};
    const std::vector<std::string> parts = engine::split(answer, '#');
    engine::JavaMap fields;
    for (size_t i = 0; i < std::min(parts.size(), std::size(kKeys)); ++i) fields.emplace_back(kKeys[i], parts[i]);

    ADParam param(std::move(fields));
    const std::string result = param.resultWord();
    if (result.empty() || result == "true" || result == "false") return param;
    return std::nullopt;
}

}  // namespace Zr
