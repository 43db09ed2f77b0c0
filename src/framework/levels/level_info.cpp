#include "framework/levels/level_info.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/io/element.h"
#include "framework/resources/res_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// The height of a resting ball's centre.
constexpr double kBallHeight = 14.16;
constexpr double kBallDiameter = 1.5;
constexpr int kMostObjectBalls = 21;
constexpr int kUsualPockets = 6;
constexpr int kMostPockets = 9;
constexpr int kTables = 7;
constexpr int kCloths = 4;
constexpr int kUnbounded = std::numeric_limits<int>::max();

/// The attribute is required unless it has a fallback.
int numberIn(const Element& data, std::string_view name, int least, int most, std::optional<int> fallback = {}) {
    const int number = fallback ? data.get(name, *fallback) : data.get<int>(name);
    if (number < least) data.fail(fmt::format("\"{}\" must be at least {}", name, least));
    if (number > most) data.fail(fmt::format("\"{}\" must be at most {}", name, most));
    return number;
}

void addBall(LevelInfo& level, const Element& data, int colour) {
    const Vec2 at = data.get<Vec2>("at");
    const BallInfo ball{.ID = int(level.Balls.size()), .ColorID = colour, .pos = {at.x, kBallHeight, at.y}};
    for (const BallInfo& other : level.Balls) {
        if (glm::distance(other.pos, ball.pos) < kBallDiameter) data.fail("this ball overlaps another");
    }
    level.Balls.push_back(ball);
}

void readObjectBall(LevelInfo& level, const Element& data) {
    const int number = numberIn(data, "number", 1, kMostObjectBalls);
    if (number == BallInfo::kCueBall) data.fail("that number is the cue ball's");
    addBall(level, data, number);
    if (data.get("aimFirst", false)) level.AutoTargetID = level.Balls.back().ID;
}

void readExtra(LevelInfo& level, const Element& data) {
    level.OtheerLevelCondition = data.choice<int>("condition", {{"none", LevelInfo::kNoExtra},
                                                                {"shotsLeft", LevelInfo::kShotsLeft},
                                                                {"noScratch", LevelInfo::kNoScratch},
                                                                {"scratchesUnder", LevelInfo::kScratchesUnder},
                                                                {"combo", LevelInfo::kCombo},
                                                                {"timeLeft", LevelInfo::kTimeLeft},
                                                                {"collect", LevelInfo::kCollect}});
    level.OtheerLevelConditionNum = data.get("count", 0);
}

void readCollectibles(LevelInfo& level, const Element& data) {
    level.CollectItemTotalCount = data.get<int>("total");
    level.CollectItemMaxCount = data.get("atOnce", 1);
    level.CollectItemDelayCount = data.get("delay", 0);
    level.CollectItemHolePriorityList = data.get("weights", std::vector<int>(level.HoleCount, 1));
    if (std::ssize(level.CollectItemHolePriorityList) > level.HoleCount) data.fail("more weights than pockets");
}

void readChild(LevelInfo& level, const Element& data) {
    if (data.tag == "ball") {
        readObjectBall(level, data);
    } else if (data.tag == "cueBall") {
        addBall(level, data, BallInfo::kCueBall);
    } else if (data.tag == "extra") {
        readExtra(level, data);
    } else if (data.tag == "collect") {
        readCollectibles(level, data);
    } else if (data.tag == "autoAim") {
        level.AutoTargetNum = data.get<int>("count");
        level.AutoTargetDelay = data.get("delay", 0);
    } else {
        data.fail("a level has no <" + data.tag + ">");
    }
}

}  // namespace

LevelInfo::LevelInfo(Bundle& bundle, const std::string& name) {
    const Element data = Element::parse(bundle.read(name), name);
    LevelID = numberIn(data, "number", 1, kUnbounded);
    LevelName = data.text("name", "");
    LevelType = data.choice<int>("type", {{"shots", kShots}, {"time", kTimed}, {"gold", kGold}});
    InitNum = numberIn(data, "budget", 1, kUnbounded);
    TableIndex = numberIn(data, "table", 0, kTables - 1, 0);
    TableImageIndex = numberIn(data, "cloth", 0, kCloths - 1, 0);
    HoleCount = numberIn(data, "pockets", 1, kMostPockets, kUsualPockets);
    for (const Element& child : data.children) readChild(*this, child);

    if (std::ranges::count(Balls, BallInfo::kCueBall, &BallInfo::ColorID) != 1) data.fail("a level has one <cueBall>");
    const int objectBalls = int(Balls.size()) - 1;
    if (objectBalls < 1 || objectBalls > kMostObjectBalls) {
        data.fail(fmt::format("a level has 1 to {} object balls", kMostObjectBalls));
    }
    LevelConditionNum = numberIn(data, "goal", 0, objectBalls, LevelType == kGold ? 0 : objectBalls);
    LevelCondition = LevelConditionNum > 0 ? kPotBalls : kNoGoal;
    data.refuseUnread();
}

std::shared_ptr<const LevelInfo> LevelInfo::Load(const std::string& name) {
    return ResManager::LoadAsset<LevelInfo>("Assets/Level/" + name + ".asset", "level");
}

}  // namespace KV::Scripts::module::Game
