// Reading the JSON files that a user hands to a program.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace app {

/// Throws a FatalError that names the file, and the line where it can, unless the file holds one JSON object.
nlohmann::json readJsonObject(const std::filesystem::path& file);

}  // namespace app
