#include "native/answers.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Zr {

std::string AnswerFields::GetValue(std::string_view key) const {
    const auto field = std::ranges::find(mDict, key, &engine::JavaMap::value_type::first);
    return field == mDict.end() ? "" : field->second;
}

std::string AnswerFields::ToString() const {
    std::vector<std::string> entries;
    for (const auto& [key, value] : mDict) entries.push_back(fmt::format("{}: {}", key, value));
    return "{" + engine::join(entries, ", ") + "}";
}

void logMalformedAnswer(std::string_view method) { engine::logError("{}: the SDK's answer is malformed", method); }

}  // namespace Zr
