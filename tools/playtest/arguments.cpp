/*
 * Takes a command line apart from the front, each reader cutting what it used off `rest_`. That is
 * only a view, so the line must outlive the Arguments.
 */
#include "playtest/arguments.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "playtest/refusal.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t";

}  // namespace

std::string Arguments::word() {
    const size_t first = rest_.find_first_not_of(kBlanks);
    if (first == rest_.npos) throw Refusal("a word is missing");
    const size_t end = std::min(rest_.find_first_of(kBlanks, first), rest_.size());
    // The exchange stores the remainder and returns the old view, from which the word is cut. "
    // move 3" yields "move" and leaves " 3".
    return std::string(std::exchange(rest_, rest_.substr(end)).substr(first, end - first));
}

int Arguments::integer() {
    const std::string given = word();
    if (const auto value = engine::parseInt(given)) return *value;
    refuse(given, "a whole number");
}

double Arguments::number() {
    const std::string given = word();
    if (const auto value = engine::parseNumber(given)) return *value;
    refuse(given, "a number");
}

std::string Arguments::rest() {
    // Just one blank goes, so further leading blanks belong to the text.
    if (!rest_.empty()) rest_.remove_prefix(1);
    return std::string(std::exchange(rest_, {}));
}

void Arguments::refuse(const std::string& given, std::string_view expected) {
    throw Refusal(fmt::format("\"{}\" is not {}", given, expected));
}

}  // namespace playtest
