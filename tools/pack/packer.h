// Which source goes into which bundle.
//
//     tables/NAME.csv                  csv.bundle
//     levels/NAME.xml                  level.bundle, as NAME.asset
//     sounds/**/NAME.xml               sounds.bundle, as NAME.mp3
//     ui/PACKAGE/*.xml                 package_des.bundle, as one package.xml
//     art/PACKAGE/*.svg                package_res.bundle
//     scenes/effects/**.xml            a bundle for each top-level <node>, as NAME.prefab
//     scenes/builtin/**.xml            builtin.bundle: each top-level <node> as FOLDER/NAME.prefab
//     scenes/NAME.xml                  builtin.bundle, as NAME.scene
//     art/builtin/*.svg                builtin.bundle
//     art/scene/*.svg                  with every template that names them in a "picture" attribute
//
// All but builtin.bundle and the splash's two go into the platform's folder, where an update can replace them.
// A file whose root is <pieces> only defines pieces, for the other files under the same top folder.
#pragma once

#include <filesystem>

namespace pack {

inline constexpr const char* kPlatformFolder = "Android";

struct Folders {
    std::filesystem::path content;
    std::filesystem::path output;
    std::filesystem::path cache;
};

/// Rewrites the bundles that changed and removes those that are no longer made.
void packContent(const Folders& folders);

}  // namespace pack
