/*
 * Reads a level file into a `LevelInfo`, and fails at the first value that breaks a rule. The
 * constructor takes most of the level's own attributes first, because the children depend on them,
 * then the children in file order, and then the goal, whose range depends on the balls. A ball's
 * ID is its index in `Balls`, and its colour tells the cue ball from the object balls.
 */
#include "framework/levels/level_info.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/io/element.h"
#include "framework/resources/res_manager.h"
#include "framework/tables/table_rules.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// The height of a resting ball's centre.
constexpr double kBallHeight = 14.16;
constexpr double kBallDiameter = 1.5;
// Limits the ball numbers, the count of object balls and the combo alike.
constexpr int kMostObjectBalls = 21;
constexpr int kUsualPockets = 6;
constexpr int kMostPockets = 9;
// Tables and cloths are numbered from 0, so these two are one more than the greatest index.
constexpr int kTables = 7;
constexpr int kCloths = 4;
/// What the game shows and counts, held to many times what the release's levels ask for: 60 levels, budgets of 17
/// shots and 380 seconds, an extra condition of 3 shots, 3 scratches, a combo of 3, 40 seconds or 4 collectibles, 9
/// collectibles with 3 at once and weights up to 3, and 3 aims, with 2 strokes between aims or collectibles.
constexpr int kMostLevels = 9999;
constexpr int kMostShots = 999;
constexpr int kMostSeconds = 3600;
constexpr int kMostCollectibles = 99;
constexpr int kMostWeight = 999;
constexpr int kMostAims = 99;
constexpr int kMostStrokesBetween = 99;

/// The attribute is required unless it has a fallback.
int numberIn(const Element& data, std::string_view name, int least, int most, std::optional<int> fallback = {}) {
    // A fallback is held to the same range as a value from the file.
    const int number = fallback ? data.get(name, *fallback) : data.get<int>(name);
    if (number < least) data.fail(fmt::format("\"{}\" must be at least {}", name, least));
    if (number > most) data.fail(fmt::format("\"{}\" must be at most {}", name, most));
    return number;
}

void addBall(LevelInfo& level, const Element& data, int colour) {
    const Vec2 at = data.get<Vec2>("at");
    // The file gives a place on the table as two numbers, of which the second becomes z; the
    // height is the same for every ball. So 3, 5 becomes 3, 14.16, 5.
    const BallInfo ball{.ID = int(level.Balls.size()), .ColorID = colour, .pos = {at.x, kBallHeight, at.y}};
    for (const BallInfo& other : level.Balls) {
        // Balls may touch: with centres 1.5 apart they pass, with 1.4 they fail. Checking each
        // ball against those before it covers every pair.
        if (glm::distance(other.pos, ball.pos) < kBallDiameter) data.fail("this ball overlaps another");
    }
    level.Balls.push_back(ball);
}

void readObjectBall(LevelInfo& level, const Element& data) {
    const int number = numberIn(data, "number", 1, kMostObjectBalls);
    // The constructor counts cue balls by colour, so an object ball with this number would pass
    // for a second one.
    if (number == BallInfo::kCueBall) data.fail("that number is the cue ball's");
    addBall(level, data, number);
    // Holds the ball's index, not its number. If several balls ask to be first, the last one in
    // the file wins.
    if (data.get("aimFirst", false)) level.AutoTargetID = level.Balls.back().ID;
}

/// The most that an extra condition may ask for; 0 for one that counts nothing.
int mostCounted(int condition) {
    switch (condition) {
        case LevelInfo::kShotsLeft:
        case LevelInfo::kScratchesUnder: return kMostShots;
        case LevelInfo::kCombo: return kMostObjectBalls;
        case LevelInfo::kTimeLeft: return kMostSeconds;
        case LevelInfo::kCollect: return kMostCollectibles;
        default: return 0;
    }
}

void readExtra(LevelInfo& level, const Element& data) {
    level.OtheerLevelCondition = data.choice<int>("condition", {{"none", LevelInfo::kNoExtra},
                                                                {"shotsLeft", LevelInfo::kShotsLeft},
                                                                {"noScratch", LevelInfo::kNoScratch},
                                                                {"scratchesUnder", LevelInfo::kScratchesUnder},
                                                                {"combo", LevelInfo::kCombo},
                                                                {"timeLeft", LevelInfo::kTimeLeft},
                                                                {"collect", LevelInfo::kCollect}});
    // For a condition that counts nothing, the attribute is not read and the number stays as it
    // was.
    if (const int most = mostCounted(level.OtheerLevelCondition); most > 0)
        level.OtheerLevelConditionNum = numberIn(data, "count", 0, most, 0);
}

void readCollectibles(LevelInfo& level, const Element& data) {
    level.CollectItemTotalCount = numberIn(data, "total", 1, kMostCollectibles);
    level.CollectItemMaxCount = numberIn(data, "atOnce", 1, kMostCollectibles, 1);
    level.CollectItemDelayCount = numberIn(data, "delay", 0, kMostStrokesBetween, 0);
    // Needs `HoleCount`, which the constructor reads before the children. With 6 pockets and no
    // weights given, each pocket weighs 1; a list shorter than the pockets passes too.
    level.CollectItemHolePriorityList = data.get("weights", std::vector<int>(level.HoleCount, 1));
    if (std::ssize(level.CollectItemHolePriorityList) > level.HoleCount) data.fail("more weights than pockets");
    if (std::ranges::any_of(level.CollectItemHolePriorityList,
                            [](int weight) { return weight < 0 || weight > kMostWeight; }))
        data.fail(fmt::format("a weight must be 0 to {}", kMostWeight));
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
        level.AutoTargetNum = numberIn(data, "count", 1, kMostAims);
        level.AutoTargetDelay = numberIn(data, "delay", 0, kMostStrokesBetween, 0);
    } else {
        data.fail("a level has no <" + data.tag + ">");
    }
}

}  // namespace

LevelInfo::LevelInfo(Bundle& bundle, const std::string& name) {
    const Element data = Element::parse(bundle.read(name), name);
    LevelID = numberIn(data, "number", 1, kMostLevels);
    LevelName = data.text("name", "");
    // Not shown, but kept while the level is.
    if (LevelName.size() > TableLimits::kLongestName)
        data.fail(fmt::format("\"name\" is {} bytes, more than the {} that it may be", LevelName.size(),
                              TableLimits::kLongestName));
    if (!isUtf8(LevelName)) data.fail("\"name\" is not UTF-8 text");
    LevelType = data.choice<int>("type", {{"shots", kShots}, {"time", kTimed}, {"gold", kGold}});
    // The type must be known first, since it picks the limit: a budget of 1200 passes for "time",
    // in seconds, and fails for "shots".
    InitNum = numberIn(data, "budget", 1, LevelType == kTimed ? kMostSeconds : kMostShots);
    TableIndex = numberIn(data, "table", 0, kTables - 1, 0);
    TableImageIndex = numberIn(data, "cloth", 0, kCloths - 1, 0);
    HoleCount = numberIn(data, "pockets", 1, kMostPockets, kUsualPockets);
    for (const Element& child : data.children) readChild(*this, child);

    if (std::ranges::count(Balls, BallInfo::kCueBall, &BallInfo::ColorID) != 1) data.fail("a level has one <cueBall>");
    const int objectBalls = int(Balls.size()) - 1;
    if (objectBalls < 1 || objectBalls > kMostObjectBalls) {
        data.fail(fmt::format("a level has 1 to {} object balls", kMostObjectBalls));
    }
    // Read only now, as it may not exceed the object balls. Where the file sets no goal, a level
    // of 5 object balls asks for all 5, but a gold level gets 0, which the next line turns into no
    // goal.
    LevelConditionNum = numberIn(data, "goal", 0, objectBalls, LevelType == kGold ? 0 : objectBalls);
    LevelCondition = LevelConditionNum > 0 ? kPotBalls : kNoGoal;
    // Comes last, when everything that a level may hold has been asked for.
    data.refuseUnread();
}

std::shared_ptr<const LevelInfo> LevelInfo::Load(const std::string& name) {
    return ResManager::LoadAsset<LevelInfo>("Assets/Level/" + name + ".asset", "level");
}

}  // namespace KV::Scripts::module::Game
