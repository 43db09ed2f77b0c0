// What the content update needs beside the bundles. framework/update/version_files.h describes the files.
#pragma once

#include <filesystem>

namespace pack {

/// Writes the version files of the packed folder. Versions are digests, so they change exactly when a bundle does.
void writeVersionFiles(const std::filesystem::path& packed);

/// Copies this release's content into a tree that a static web server can serve as the resource server.
void writeServerTree(const std::filesystem::path& packed, const std::filesystem::path& server);

}  // namespace pack
