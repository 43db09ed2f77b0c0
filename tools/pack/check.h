// Refuses at build time what the game could not load.
#pragma once

#include <filesystem>

namespace pack {

/// Loads everything in the packed folder with the game's own loaders, and throws what they throw.
void checkContent(const std::filesystem::path& packed);

}  // namespace pack
