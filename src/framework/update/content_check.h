// Whether a file that came from the resource server can be used as content, which the game must know before it
// starts on it: a download that cannot be used may never keep the game from starting.
#pragma once

#include <filesystem>

#include "framework/update/version_files.h"

namespace update {

/// A file must be the version that its line lists, when there is a line, and a bundle must read in full, with its
/// tables, levels and layouts read as the game reads them. Throws, naming the file and what is wrong.
void checkDownload(const std::filesystem::path& file, const Resource* listed);

}  // namespace update
