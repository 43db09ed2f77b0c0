/*
 * Checks a change to a saved count before anyone stores it. An Amount carries the whole number, if
 * there is one, beside its text for warnings; changedCount refuses a bad change outright, while
 * savedCount pulls a bad stored value into range.
 */
#include "framework/player/counts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace KV::Scripts::module::Game {
namespace {

/// Beyond this a double no longer holds every whole number.
constexpr double kWholeDoubles = 9'007'199'254'740'992.0;

}  // namespace

Amount::Amount(double sum) : text_(fmt::format("{}", sum)) {
    // The range test comes before the cast, which is undefined for a double that does not fit. So
    // 3.0 becomes 3, while 2.5 leaves whole_ empty.
    if (std::isfinite(sum) && std::trunc(sum) == sum && std::abs(sum) <= kWholeDoubles) whole_ = std::int64_t(sum);
}

std::optional<int> changedCount(std::string_view count, int value, const Amount& change, const Cause& cause, int most) {
    const auto refuse = [&](std::string_view why) {
        engine::logWarning("{} asks to change {} by {}, which {}; it stays {}", cause.who, count, change.text(), why,
                           value);
        return std::nullopt;
    };
    const std::optional<std::int64_t>& amount = change.whole();
    if (!amount) return refuse("is not a whole number");
    if (cause.way == Cause::kGives && *amount < 0) return refuse("would take away what it is to give");
    if (cause.way == Cause::kTakes && *amount > 0) return refuse("would give what it is to take");
    // Held just past the range first, so that no amount, however large, can overflow the sum.
    const std::int64_t after =
        value + std::clamp<std::int64_t>(*amount, -std::int64_t(most) - 1, std::int64_t(most) + 1);
    // With a cap of 999, 990 plus 20 is refused and stays 990, not cut to 999. The clamp above
    // relies on `value` being within 0 and `most` already.
    if (after < 0) return refuse("would take it below 0");
    if (after > most) return refuse(fmt::format("would take it past {}", most));
    return int(after);
}

int savedCount(std::string_view count, int saved, int most) {
    // With a cap of 999, -3 reads as 0 and 1200 as 999.
    const int held = std::clamp(saved, 0, most);
    if (held != saved)
        engine::logWarning("The saved {} is {}, not a count from 0 to {}: {} is used", count, saved, most, held);
    return held;
}

}  // namespace KV::Scripts::module::Game
