/*
 * Builds a list of exactly the asked number of lines and bytes. It first finds the shortest path
 * width that gives each line its own path, then spreads the bytes left over as version digits.
 */
#include "support/short_lines.h"

#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view kPathLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
constexpr std::string_view kAroundTheVersion = "|\n";

}  // namespace

std::string shortLines(std::size_t count, std::size_t bytes) {
    std::size_t width = 1;
    // With 64 letters, 64 lines need one letter, 65 need two and 4097 need three.
    for (std::size_t paths = kPathLetters.size(); paths < count; paths *= kPathLetters.size()) ++width;
    const std::size_t bare = count * (width + kAroundTheVersion.size());
    // This must come before the subtraction, which is unsigned and would wrap.
    if (count == 0 || bare > bytes) throw std::invalid_argument("the lines do not fit");
    const std::size_t padding = bytes - bare;

    std::string list;
    list.reserve(bytes);
    for (std::size_t line = 0; line < count; ++line) {
        for (std::size_t digit = 0, rest = line; digit < width; ++digit, rest /= kPathLetters.size())
            list += kPathLetters[rest % kPathLetters.size()];
        list += kAroundTheVersion.front();
        // The first lines take the remainder: 3 lines in 11 bytes have 2 to spare, giving "0|1",
        // "1|1" and "2|".
        list.append(padding / count + (line < padding % count ? 1 : 0), '1');
        list += kAroundTheVersion.back();
    }
    return list;
}
