// Finding and reading the content's source files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/element.h"
#include "engine/io/files.h"

namespace pack {

using engine::filesIn;
/// Sorted; none when the folder is missing.
std::vector<std::filesystem::path> foldersIn(const std::filesystem::path& folder);

std::string readSource(const std::filesystem::path& file);
/// How messages name a source file: from "content/" on.
std::string sourceName(const std::filesystem::path& file);
engine::Element readXml(const std::filesystem::path& file);

}  // namespace pack
