/*
 * Converts between reward texts and lists of ids with counts; tryParseRewards does the reading,
 * and parseRewards turns its failure into an exception.
 */
#include "framework/tables/rewards.h"

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {

std::optional<std::vector<Reward>> tryParseRewards(std::string_view text) {
    std::vector<Reward> rewards;
    if (text.empty()) return rewards;
    for (const std::string& entry : engine::split(text, ';')) {
        const auto pair = parseNumbers(entry);
        // One bad entry fails the whole text: "1|500;102" gives nothing, not even the first
        // reward, since its second entry has one number.
        if (!pair || pair->size() != 2) return std::nullopt;
        rewards.push_back({pair->front(), pair->back()});
    }
    return rewards;
}

std::vector<Reward> parseRewards(std::string_view text) {
    if (auto rewards = tryParseRewards(text)) return *std::move(rewards);
    throw engine::ContentError("\"" + std::string(text) + "\" is not a list of rewards");
}

std::string formatRewards(const std::vector<Reward>& rewards) {
    std::vector<std::string> entries;
    // {1, 500} and {102, 2} become "1|500;102|2".
    for (const Reward& reward : rewards) entries.push_back(formatNumbers({reward.id, reward.count}));
    return engine::join(entries, ";");
}

}  // namespace KV::Scripts::module::Game
