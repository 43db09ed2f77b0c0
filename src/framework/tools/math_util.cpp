/*
 * Shortens large amounts for display and draws a value by weight.
 */
#include "framework/tools/math_util.h"

#include <fmt/core.h>

#include <numeric>

namespace KV {

std::string MathUtil::GetFormatNum(int num) {
    constexpr int kUnit = 10'000;
    constexpr int kLeastInUnits = 10 * kUnit;
    constexpr int kLeastWithoutDecimals = 1000 * kUnit;
    constexpr int kHundredth = kUnit / 100;

    if (num < kLeastInUnits) return std::to_string(num);
    if (num >= kLeastWithoutDecimals) return fmt::format("{}万", num / kUnit);
    // Cut, not rounded, to two decimals.
    const int hundredths = num / kHundredth;
    // 123456 becomes 1234 hundredths and so "12.34万"; {:g} drops trailing zeros, so 100000 gives
    // "10万".
    return fmt::format("{:g}万", hundredths / 100.0);
}

int MathUtil::randomArrayByValue(const std::vector<int>& values, const std::vector<int>& weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0) return 0;
    size_t index = 0;
    // With weights 2, 3, 5, a ticket of 4 passes the first, is left at 2 and stops at the second.
    // The ticket is below the total, so the loop ends within `weights`.
    for (int ticket = GetRandomInt(0, total - 1); ticket >= weights[index]; ++index) ticket -= weights[index];
    return values.at(index);
}

}  // namespace KV
