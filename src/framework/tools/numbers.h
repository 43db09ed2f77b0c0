// Whole numbers as the tables and the saved game keep them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KV {

/// The most that any count of the saved game may reach: gold, diamonds, an item, an achievement's counter. Far beyond
/// what play can earn, and far below the 32-bit limit, so that no sum of two counts can wrap round.
inline constexpr int kMostOfACount = 999'999'999;

/// The sum, stopped at the 32-bit limits: a fortune must never wrap round into a debt.
constexpr int addSaturating(int a, std::int64_t b) {
    return int(std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Numbers joined by "|"; nothing when any piece is not one.
std::optional<std::vector<int>> parseNumbers(std::string_view text);
std::string formatNumbers(const std::vector<int>& numbers);

}  // namespace KV
