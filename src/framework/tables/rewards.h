// Reward texts, as in tables, level lists and the saved items: "1|500;102|2" is 500 gold and two gloves.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KV::Scripts::module::Game {

/// The ids of the currencies and the items. Any other id in a reward is a cue's.
struct ItemId {
    static constexpr int kGold = 1;
    static constexpr int kDiamond = 2;
    static constexpr int kGoldenCue = 101;
    static constexpr int kGlove = 102;
    static constexpr int kPower = 103;
    static constexpr int kSpin = 104;
    static constexpr int kLongLine = 105;
    static constexpr int kDestroyBall = 106;
};

struct Reward {
    int id = 0;
    int count = 0;

    bool operator==(const Reward&) const = default;
};

/// Nothing when the text is malformed. An empty text is an empty list.
std::optional<std::vector<Reward>> tryParseRewards(std::string_view text);
/// For texts from the content: a malformed one is a ContentError.
std::vector<Reward> parseRewards(std::string_view text);
std::string formatRewards(const std::vector<Reward>& rewards);

}  // namespace KV::Scripts::module::Game
