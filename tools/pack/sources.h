// Finding and reading the content's source files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/element.h"

namespace pack {

/// The files with this ending in the folder and below it, sorted; none when the folder is missing.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, const std::string& ending);
std::vector<std::filesystem::path> foldersIn(const std::filesystem::path& folder);

std::string readSource(const std::filesystem::path& file);
/// How messages name a source file: from "content/" on.
std::string sourceName(const std::filesystem::path& file);
engine::Element readXml(const std::filesystem::path& file);

}  // namespace pack
