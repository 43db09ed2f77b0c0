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

/// The sum, stopped at the 32-bit limits: a fortune must never wrap round into a debt.
constexpr int addSaturating(int a, std::int64_t b) {
    return int(std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Numbers joined by "|"; nothing when any piece is not one.
std::optional<std::vector<int>> parseNumbers(std::string_view text);
std::string formatNumbers(const std::vector<int>& numbers);

}  // namespace KV
