/*
 * Adds up the markup of all the bundles in a folder, in bytes and in elements, and throws at the
 * entry that takes a sum over its limit. Other entries are not counted.
 */
#include "app/checks/check_totals.h"

#include <fmt/core.h>

#include <string>

#include "engine/core/errors.h"
#include "engine/io/bundle.h"
#include "engine/io/element.h"
#include "engine/io/files.h"

namespace app {
using namespace engine;
namespace {

constexpr const char* kLevels = "level.bundle";

bool isMarkup(const std::string& name) {
    return name.ends_with(".xml") || name.ends_with(".prefab") || name.ends_with(".scene") || name.ends_with(".asset");
}

}  // namespace

void checkTotals(const std::filesystem::path& packed) {
    // Kept outside both loops, since the limits are on the set and not on a bundle.
    std::size_t bytes = 0, levelBytes = 0;
    int elements = 0;
    for (const auto& file : filesIn(packed, ".bundle")) {
        const Bundle bundle(file);
        const std::string name = file.filename().string();
        for (const std::string& entry : bundle.names()) {
            if (!isMarkup(entry)) continue;
            // From the directory first, so that no more is read than the set may hold.
            bytes += bundle.sizeOf(entry);
            if (name == kLevels) levelBytes += bundle.sizeOf(entry);
            // An entry that takes the bytes over is not read at all, and the test below then
            // throws. A sum of exactly 2097152 bytes or 25000 elements still passes.
            if (bytes <= kLargestMarkupInAll) elements += countMarkupElements(bundle.read(entry));
            if (bytes > kLargestMarkupInAll || elements > kMostMarkupElementsInAll) {
                throw ContentError(
                    fmt::format("{}: the set's markup holds more than the {} bytes and {} elements that "
                                "all of it may hold",
                                name, kLargestMarkupInAll, kMostMarkupElementsInAll));
            }
            // Levels count in both sums, so 1048577 bytes of them fail here though the markup's
            // own limit is twice as high.
            if (levelBytes > kLargestLevelsInAll) {
                throw ContentError(fmt::format("{}: the levels hold more than the {} bytes that all of them may hold",
                                               name, kLargestLevelsInAll));
            }
        }
    }
}

}  // namespace app
