#include "app/json_file.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/io/files.h"

namespace app {
using engine::FatalError;

namespace {

/// "file:line:column" of the byte at an offset, each counted from 1.
std::string placeOf(const std::filesystem::path& file, std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line.
    return fmt::format("{}:{}:{}", file.string(), std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1);
}

}  // namespace

nlohmann::json readJsonObject(const std::filesystem::path& file) {
    const auto text = engine::readFile(file);
    if (!text) throw FatalError(file.string() + ": cannot read the file");
    try {
        nlohmann::json parsed = nlohmann::json::parse(*text);
        if (!parsed.is_object()) throw FatalError(file.string() + ": expected a JSON object");
        return parsed;
    } catch (const nlohmann::json::parse_error& failure) {
        // The library's message quotes the text around the fault, and that may be a secret; so it is the place alone.
        // The library counts the bytes read, the faulty one included.
        throw FatalError(placeOf(file, *text, failure.byte > 0 ? failure.byte - 1 : 0) + ": not valid JSON");
    }
}

}  // namespace app
