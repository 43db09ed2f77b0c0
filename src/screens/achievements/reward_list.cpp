/*
 * Turns a reward text into list cells, each with the reward's picture and its count.
 */
#include "screens/achievements/reward_list.h"

#include "engine/ui/image.h"
#include "framework/tables/rewards.h"

namespace KV::Scripts::module::Game {
using namespace engine;

void fillRewardList(ui::List& list, const std::string& rewards) {
    const std::vector<Reward> pairs = parseRewards(rewards);
    // The renderer keeps its own copy of the pairs, as the list may call it after this function
    // has returned.
    list.itemRenderer = [pairs](int index, ui::Group& cell) {
        const auto [id, count] = pairs[index];
        cell.at<ui::Image>("loader").setPicture("Icon", std::to_string(id));
        // A single item shows no number.
        cell.at("txt").setText(count == 1 ? "" : std::to_string(count));
    };
    list.setCount(int(pairs.size()));
}

}  // namespace KV::Scripts::module::Game
