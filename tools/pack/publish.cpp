/*
 * Digests each bundle of the packed platform folder into a list, digests that list into the
 * version, and mirrors the folder into a server tree. The mirror takes what the folder holds at
 * that moment, so the version files must be written first to be part of it.
 */
#include "pack/publish.h"

#include <fmt/core.h>

#include "engine/io/files.h"
#include "framework/init_data.h"
#include "framework/update/version_files.h"
#include "pack/packer.h"
#include "pack/sources.h"

namespace pack {
namespace fs = std::filesystem;
using KV::Scripts::module::Game::InitData;
using update::digestOf;

void writeVersionFiles(const fs::path& packed) {
    const fs::path folder = packed / kPlatformFolder;
    std::string list;
    for (const fs::path& file : filesIn(folder, ".bundle")) {
        list += fmt::format("{}|{}\n", file.lexically_relative(folder).generic_string(), digestOf(readSource(file)));
    }
    const fs::path versions = folder / update::kVersionFolder;
    engine::writeFile(versions / update::kListFile, list);
    engine::writeFile(versions / update::kVersionFile, digestOf(list) + "\n");
    engine::writeFile(versions / update::kGameVersionFile, fmt::format("{}|\n", InitData::version));
}

void writeServerTree(const fs::path& packed, const fs::path& server) {
    const fs::path folder = server / InitData::serverFolder() / kPlatformFolder;
    // Copying neither overwrites existing files nor removes stale ones, so the previous tree has
    // to go first.
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(packed / kPlatformFolder, folder, fs::copy_options::recursive);
}

}  // namespace pack
