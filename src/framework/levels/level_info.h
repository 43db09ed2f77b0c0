// One level's rules and layout: content/levels/NAME.xml.
//
//     <level number="3" name="..." type="shots" budget="5" goal="2" table="0" cloth="0" pockets="6">
//         <extra condition="shotsLeft" count="2"/>                    for the third star
//         <autoAim count="3" delay="0"/>                              aims given, and the strokes between them
//         <collect total="2" atOnce="1" delay="1" weights="1 1 1"/>   a weight for each pocket
//         <cueBall at="0 -13.25"/>                                    x and z on the cloth
//         <ball number="1" at="4 10" aimFirst="true"/>
//     </level>
//
// `type` is shots, time (the budget is then seconds) or gold. `goal` is how many balls to pot, 0 for no goal; it is
// all of them unless given, and none in a gold level. `condition` is shotsLeft, noScratch, scratchesUnder, combo,
// timeLeft or collect. Only `number`, `budget`, the cue ball and one other ball are required. Each number is held to a
// range that the game can show and count, many times what the release's levels use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Bundle;
class Node;
}  // namespace engine

namespace KV::Scripts::module::Game {

struct BallInfo {
    static constexpr int kCueBall = 16;

    /// Its place in the level's list.
    int ID = 0;
    /// Which ball: the built-in template "Prefab/" and this number, or kCueBall for the cue ball's start spot.
    int ColorID = 0;
    engine::Vec3 pos = engine::kZero;
};

/// A line that a level editor draws from a ball over a target to a pocket.
struct _GuideClass {
    engine::Handle<engine::Node> origin, target, hole;
    int originID = 0, targetID = 0, holeID = 0;
};

/// An asset of the bundle "level".
struct LevelInfo {
    /// The values of LevelType, LevelCondition and OtheerLevelCondition.
    enum Type { kShots, kTimed, kGold };
    enum Goal { kPotBalls, kNoGoal };
    enum Extra { kNoExtra, kShotsLeft, kNoScratch, kScratchesUnder, kCombo, kTimeLeft, kCollect };

    LevelInfo() = default;
    LevelInfo(engine::Bundle& bundle, const std::string& name);
    /// By the name that the level list gives it.
    static std::shared_ptr<const LevelInfo> Load(const std::string& name);

    /// From 1.
    int LevelID = 0;
    float PowerScale = 1;
    std::string LevelName;
    int LevelType = kShots;
    int LevelCondition = kPotBalls;
    int LevelConditionNum = 0;
    /// The budget, in shots or seconds.
    int InitNum = 0;
    int OtheerLevelCondition = kNoExtra;
    int OtheerLevelConditionNum = 0;
    /// From 0: the built-in template "Prefab/table1" onwards.
    int TableIndex = 0;
    /// The cloth's colour, from 0.
    int TableImageIndex = 0;
    int AutoTargetNum = 0;
    int AutoTargetDelay = 0;
    int BeginAutoTargetID = 0;
    int CollectItemTotalCount = 0;
    std::vector<int> CollectItemHolePriorityList;
    int CollectItemMaxCount = 0;
    int CollectItemDelayCount = 0;
    std::vector<BallInfo> Balls;
    int HoleCount = 0;
    /// The ball that AutoTargetID names, once a table has made it.
    mutable engine::Handle<engine::Node> AutoTarget;
    /// The place in Balls of the ball to aim at first, or -1.
    int AutoTargetID = -1;
    std::vector<_GuideClass> Guidelines;
};

}  // namespace KV::Scripts::module::Game
