// Reading the JSON files that a user hands to a program.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace app {

/// Throws a FatalError that names the file, and the line and column where the text does not parse, unless the file
/// holds one JSON object. The text itself is never quoted, as a setting may be a secret.
nlohmann::json readJsonObject(const std::filesystem::path& file);

}  // namespace app
