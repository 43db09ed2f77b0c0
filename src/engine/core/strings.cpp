/*
 * Cuts, joins and parses text byte by byte. The loops move a view forward over the text, so only
 * the pieces that end up in a result are copied. Both number parsers share one template, which
 * trims first and accepts only a finite value that uses up the whole text.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class T>
std::optional<T> parse(std::string_view text) {
    text = trim(text);
    // from_chars takes a minus but no plus, so a plus is dropped here. "+-5" keeps its plus and so
    // fails, rather than reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover text as in "12px", a number out of range, and the "inf" and "nan" that from_chars
    // accepts for a double all give nothing.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator, even if empty: "a,b," gives "a", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    // The word just found stands at the front of the text, so its size is how far to move on.
    for (text = trim(text); !text.empty(); text = trim(text.substr(found.back().size()))) {
        found.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
    }
    return found;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) joined.append(i ? separator : "").append(pieces[i]);
    return joined;
}

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

// Goes on after each match without searching what it put in: "aaa" with "aa" replaced by "b" gives
// "ba". `from` must not be empty, since an empty match takes nothing off the text.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::optional<int> parseInt(std::string_view text) { return parse<int>(text); }
std::optional<double> parseNumber(std::string_view text) { return parse<double>(text); }

}  // namespace engine
