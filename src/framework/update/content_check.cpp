/*
 * Checks a content file in two stages and reports each failure by throwing. checkFile looks at the
 * file's kind, its listed version and, for a bundle, its directory; checkReading then reads the
 * contents through the game's own loaders. checkDownload runs both in that order.
 */
#include "framework/update/content_check.h"

#include <stdexcept>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/io/bundle.h"
#include "engine/ui/package.h"
#include "framework/levels/levels.h"
#include "framework/tables/csv_loader.h"

namespace update {
namespace fs = std::filesystem;
using namespace engine;
namespace {

constexpr const char* kTables = "csv.bundle";
constexpr const char* kLevels = "level.bundle";
constexpr const char* kLevelList = "Levels.asset";
constexpr std::string_view kLayoutsEnding = "_des.bundle";

/// Reads what the game reads of a bundle when it starts or opens a screen.
void readAsTheGameDoes(Bundle& bundle) {
    // The file name alone chooses the reader; a bundle with any other name passes with nothing
    // read here.
    const std::string name = bundle.file().filename();
    if (name == kTables) KV::Scripts::module::Game::CSVLoader::CheckCSV(bundle);
    if (name == kLevels) KV::Scripts::module::Game::Levels(bundle, kLevelList);
    if (name.ends_with(kLayoutsEnding)) ui::Packages::checkDescription(bundle);
}

}  // namespace

void checkFile(const fs::path& file, const Resource* listed) {
    // symlink_status does not follow links, so even a link to a regular file is refused, as is a
    // missing file.
    if (!fs::is_regular_file(fs::symlink_status(file)))
        throw std::runtime_error(file.string() + " is not a plain file");
    // With no listing given, the version is not compared.
    if (listed && !mayDescribeFile(listed->version, file))
        throw std::runtime_error(file.string() + " is not the version that was listed");
    // Opening a bundle reads its directory, and no more.
    if (isBundle(file)) {
        [[maybe_unused]] const Bundle directory(file);
    }
}

void checkDownload(const fs::path& file, const Resource* listed) {
    checkFile(file, listed);
    checkReading(file);
}

void checkReading(const fs::path& file) {
    if (!isBundle(file)) return;
    Bundle bundle(file);
    // Failures gain the file's name unless they already begin with it. A ContentError keeps its
    // type for callers that tell it apart; others that need the name become a runtime_error.
    try {
        readAsTheGameDoes(bundle);
    } catch (const ContentError& failure) {
        if (std::string_view(failure.what()).starts_with(file.filename().string())) throw;
        throw ContentError(file.filename().string() + ": " + failure.what());
    } catch (const std::exception& failure) {
        if (std::string_view(failure.what()).starts_with(file.filename().string())) throw;
        throw std::runtime_error(file.filename().string() + ": " + failure.what());
    }
}

}  // namespace update
