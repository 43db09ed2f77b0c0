// Whether a file that came from the resource server can be used as content, which the game must know before it
// starts on it: a download that cannot be used may never keep the game from starting.
#pragma once

#include <filesystem>

#include "framework/update/version_files.h"

namespace update {

/// A file must be a plain file, and the version that its line lists when there is a line, and a bundle's directory
/// must hold no more than any bundle may. Nothing of it is inflated. Throws, naming the file and what is wrong; a
/// ContentError when it is the bundle that is at fault.
void checkFile(const std::filesystem::path& file, const Resource* listed);

/// A bundle's tables, levels and layouts must read as the game reads them when it starts. The errors name the bundle.
void checkReading(const std::filesystem::path& file);

/// Both.
void checkDownload(const std::filesystem::path& file, const Resource* listed);

}  // namespace update
