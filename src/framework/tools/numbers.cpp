/*
 * Reads lists of whole numbers from text and writes them back with the same separator.
 */
#include "framework/tools/numbers.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace KV {

std::optional<std::vector<int>> parseNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : engine::split(text, '|')) {
        const auto number = engine::parseInt(piece);
        // One bad piece discards the numbers already read, so a caller never gets part of a list.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::string formatNumbers(const std::vector<int>& numbers) { return fmt::format("{}", fmt::join(numbers, "|")); }

}  // namespace KV
