// The one way in which a count of the saved game changes: gold, diamonds, an item, a cue's wear, an achievement's
// counter, the wins on a rung. Whatever a table, a level or a sum asks for, a count stays a whole number from 0 to its
// cap, and a reward never takes anything away.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {

/// An amount by which a count changes: any whole number, or a sum in floating point that must come out as one.
class Amount {
public:
    template <std::integral Whole>
    Amount(Whole whole)  // NOLINT(google-explicit-constructor): an amount is any number.
        : whole_(std::in_range<std::int64_t>(whole) ? std::optional<std::int64_t>(std::int64_t(whole)) : std::nullopt),
          text_(std::to_string(whole)) {}
    /// NaN, an infinity, a fraction or a number past 2^53, where doubles skip whole numbers, is no amount.
    Amount(double sum);  // NOLINT(google-explicit-constructor)

    const std::optional<std::int64_t>& whole() const { return whole_; }
    const std::string& text() const { return text_; }

private:
    std::optional<std::int64_t> whole_;
    std::string text_;
};

/// What asks for a change, which a warning that refuses it names: a table's row, a level, or the game's own rule.
struct Cause {
    /// A reward, a claim or a win only gives, and a price only takes. Play may do either.
    enum Way { kGives, kTakes, kEither };

    Way way;
    std::string who;
};

inline Cause rewardFrom(std::string who) { return {Cause::kGives, std::move(who)}; }
inline Cause priceFrom(std::string who) { return {Cause::kTakes, std::move(who)}; }
inline Cause byPlay(std::string who) { return {Cause::kEither, std::move(who)}; }

/// The count after the change, or nothing, with a warning that names the count and the cause, when the change would
/// break the save: no whole amount, a reward that takes or a price that gives, or a count below 0 or past `most`.
std::optional<int> changedCount(std::string_view count, int value, const Amount& change, const Cause& cause,
                                int most = kMostOfACount);

/// A count as it was saved, held to the same range: one outside it, as an older release may have saved, reads as the
/// nearest end, with a warning.
int savedCount(std::string_view count, int saved, int most = kMostOfACount);

}  // namespace KV::Scripts::module::Game
