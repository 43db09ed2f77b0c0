#include "app/json_file.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/io/files.h"

namespace app {
using engine::FatalError;

nlohmann::json readJsonObject(const std::filesystem::path& file) {
    const auto text = engine::readFile(file);
    if (!text) throw FatalError(file.string() + ": cannot read the file");
    try {
        nlohmann::json parsed = nlohmann::json::parse(*text);
        if (!parsed.is_object()) throw FatalError(file.string() + ": expected a JSON object");
        return parsed;
    } catch (const nlohmann::json::exception& failure) {
        // The library's message starts with a code in brackets that means nothing to the user.
        const std::string_view message = failure.what();
        throw FatalError(fmt::format("{}:{}", file.string(), message.substr(message.find(']') + 1)));
    }
}

}  // namespace app
