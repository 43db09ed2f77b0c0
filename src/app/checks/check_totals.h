// What a whole set may hold at once, which no cap of one file bounds: what the game keeps of it all through a run,
// and what the check holds while it reads it all, must stay a little memory whatever the set is.
#pragma once

#include <cstddef>
#include <filesystem>

namespace app {

/// All the markup of a set, its layouts, templates and levels, which the game holds as trees once read: four times the
/// release's 480 kB and five times its 4700 elements. The check holds the layouts' trees all at once, and builds every
/// component besides: at twice these a set within every cap took the check to 75 MB of the 128 that it may hold.
inline constexpr std::size_t kLargestMarkupInAll = std::size_t{2} << 20;
inline constexpr int kMostMarkupElementsInAll = 25'000;
/// The levels' texts, which every start reads: many times the release's 71 kB.
inline constexpr std::size_t kLargestLevelsInAll = std::size_t{1} << 20;

/// Throws a ContentError, naming the bundle where the set goes over, for a folder laid out as the packaged assets are.
void checkTotals(const std::filesystem::path& packed);

}  // namespace app
