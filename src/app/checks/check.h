// Whether a set of content is one that the game can run on: the packing tool refuses a release that is not, and the
// game an update that is not. Packaged content is trusted once it has passed, so this is where the tables are checked
// against each other, and the levels, the guide, the layouts and the templates against the tables and the code.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace app {

/// What the check program is given before the bundles that a set brings: cuebright-check VIEW SCRATCH --fresh FILE...
inline constexpr const char* kFreshBundles = "--fresh";

/// Loads everything in a folder laid out as the packaged assets are, with the game's own loaders, in a game of its
/// own beside any that runs, and throws what they throw: a ContentError names the file, and a table's row and column.
/// Every asset is read, and every clip and picture decoded, so that nothing that the game meets later is refused then.
/// `scratch` is an empty folder that stands in the place of the writable one; nothing is written to it. Given `fresh`,
/// the bundles of the folder that have not been checked before, only their assets are read and decoded, since those of
/// the others were when they came: the rest of the check is of the whole set still, as a bundle may name another's.
void checkContent(const std::filesystem::path& packed, const std::filesystem::path& scratch,
                  const std::optional<std::vector<std::filesystem::path>>& fresh = std::nullopt);

}  // namespace app
