// Whether every asset of a set loads and decodes as the game would load and decode it when it opens a screen, plays a
// sound or draws a picture, so that what the game could refuse then is refused before the set is used.
#pragma once

#include <filesystem>
#include <vector>

namespace app {

/// Reads every entry of every bundle in a folder laid out as the packaged assets are, within the bundles' caps, decodes
/// every clip in full and every picture, and throws the ContentError that names the file and the asset.
void checkAssets(const std::filesystem::path& packed);
/// The same of some of its bundles.
void checkAssets(const std::vector<std::filesystem::path>& bundles);

}  // namespace app
