/*
 * Judges a gap by the two characters beside it alone: the bans on a break come first and outweigh
 * whatever would allow one.
 */
#include "engine/render/line_breaking.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kClosing = U" !%),.:;?]}·’”…—、。〉》」』】〕！％），．：；？］｝～~";
constexpr std::u32string_view kOpening = U"([{‘“〈《「『【〔（［｛￥¥$";
constexpr std::u32string_view kEndsWord = U" -…—";
/// From here on come the scripts that are written without spaces.
constexpr char32_t kFirstIdeographic = 0x2E80;

bool among(std::u32string_view set, char32_t character) { return set.find(character) != set.npos; }

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    // A space counts as closing, so it stays at the line's end and the break follows it.
    if (among(kClosing, after) || among(kOpening, before)) return false;
    // Keeps "-5" whole.
    if (before == '-' && after >= '0' && after <= '9') return false;
    return among(kEndsWord, before) || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

}  // namespace engine
