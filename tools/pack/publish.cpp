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
namespace {

/// FNV-1a. Unlike std::hash it is the same wherever the content is packed.
std::string digestOf(std::string_view bytes) {
    constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325, kPrime = 0x100000001B3;
    std::uint64_t digest = kOffsetBasis;
    for (const unsigned char byte : bytes) digest = (digest ^ byte) * kPrime;
    return fmt::format("{:016x}", digest);
}

}  // namespace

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
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(packed / kPlatformFolder, folder, fs::copy_options::recursive);
}

}  // namespace pack
