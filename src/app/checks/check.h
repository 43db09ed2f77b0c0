// Whether a set of content is one that the game can run on: the packing tool refuses a release that is not, and the
// game an update that is not. Packaged content is trusted once it has passed, so this is where the tables are checked
// against each other, and the levels, the guide, the layouts and the templates against the tables and the code.
#pragma once

#include <filesystem>

namespace app {

/// Loads everything in a folder laid out as the packaged assets are, with the game's own loaders, in a game of its
/// own beside any that runs, and throws what they throw: a ContentError names the file, and a table's row and column.
void checkContent(const std::filesystem::path& packed);

}  // namespace app
