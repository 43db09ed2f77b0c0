// Decides when a level's next collectible appears, and at which pocket.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "framework/levels/level_info.h"

namespace KV::Scripts::module::Game {

/// The items that it places keep a Handle to it.
class CollectTarget : public engine::Tracked {
public:
    void InitLevelData(const LevelInfo& level);

    /// After each shot: whether a collectible is due, at CurHoleIndex.
    bool CheckCanCollect();
    /// The glove is always due. It uses up one of the level's collectibles, and keeps its place for good.
    bool CheckCanCollectProp();
    /// An index, drawn by weight; 0 for an empty list.
    static int RandomList(const std::vector<int>& weights);

    int CurHoleIndex = -1;
    /// The places on the table that are taken.
    int collectNum = 0;

private:
    void drawPocket();

    /// Still to be placed.
    int collectTotalNum = 0;
    int sameTimeNum = 0;
    /// Shots to wait before each, and those waited so far.
    int delayNum = 0;
    int currentDelay = 0;
    int pocketCount_ = 1;
    std::vector<int> priorityList;
    /// Every pocket drawn in this level.
    std::vector<int> collectHoleIndex;
};

}  // namespace KV::Scripts::module::Game
