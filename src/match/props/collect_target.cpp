/*
 * Schedules a level's collectibles by counting calls, and draws their pockets at random by weight.
 * InitLevelData has to run before the checks, as it loads the limits and clears the record of
 * draws. Both checks end in drawPocket, which leaves its result in CurHoleIndex until the next
 * draw replaces it.
 */
#include "match/props/collect_target.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace KV::Scripts::module::Game {
using engine::Random;

void CollectTarget::InitLevelData(const LevelInfo& level) {
    CurHoleIndex = -1;
    collectNum = 0;
    currentDelay = 0;
    collectHoleIndex.clear();
    collectTotalNum = level.CollectItemTotalCount;
    sameTimeNum = level.CollectItemMaxCount;
    delayNum = level.CollectItemDelayCount;
    pocketCount_ = level.HoleCount;
    priorityList = level.CollectItemHolePriorityList;
}

bool CollectTarget::CheckCanCollect() {
    if (collectNum >= sameTimeNum || collectTotalNum < 1) return false;
    // Calls refused above do not count as waiting. With delayNum 2, two calls return false and the
    // third draws.
    if (currentDelay++ < delayNum) return false;
    currentDelay = 0;
    drawPocket();
    return true;
}

bool CollectTarget::CheckCanCollectProp() {
    drawPocket();
    return true;
}

/// A pocket's weight counts once for every earlier placement elsewhere, which spreads them round the table.
void CollectTarget::drawPocket() {
    std::vector<int> candidates, weights;
    for (int pocket = 0; pocket < std::ssize(priorityList); ++pocket) {
        // After draws 0, 0 and 2, with equal priorities, pockets 0, 1 and 2 weigh 1, 3 and 2. A
        // pocket that has had every draw so far is skipped.
        const auto elsewhere = std::ssize(collectHoleIndex) - std::ranges::count(collectHoleIndex, pocket);
        const int times = collectHoleIndex.empty() ? 1 : int(elsewhere);
        if (times == 0) continue;
        candidates.push_back(pocket);
        weights.push_back(times * priorityList[pocket]);
    }
    CurHoleIndex = candidates.empty() ? Random::get().between(0, pocketCount_ - 1) : candidates[RandomList(weights)];
    collectHoleIndex.push_back(CurHoleIndex);
    ++collectNum;
    --collectTotalNum;
}

int CollectTarget::RandomList(const std::vector<int>& weights) {
    double left = Random::get().uniform(0, std::accumulate(weights.begin(), weights.end(), 0.0));
    for (int i = 0; i < std::ssize(weights); ++i) {
        // With weights 1 and 3, a draw of 2.5 leaves 1.5 and then -1.5, which gives index 1.
        left -= weights[i];
        if (left <= 0) return i;
    }
    return 0;
}

}  // namespace KV::Scripts::module::Game
