#include "support/soak.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "framework/levels/level_static_data.h"
#include "match/measures.h"

using namespace engine;
using namespace match;
using playtest::table;

namespace {

using Faults = std::vector<std::string>;

void note(Faults& faults, const std::string& where, const Faults& found) {
    for (const std::string& fault : found) faults.push_back(fmt::format("{}: {}", where, fault));
}

/// The bed holds the ball up at a ball's height, no cushion holds it, and none stands between it and the table's
/// middle. Beside a jaw, past the end of a cushion's straight face, a ball's centre can lie nearer the rail than
/// anywhere along that face.
bool isOnCloth(const Vec3& spot) {
    constexpr double kRounding = 0.02;
    const LayerMask bed = layerNamed("tableUnseen");
    const Vec3 middle = atHeight(kZero, kBallHeight);
    const Physics& physics = Physics::get();
    return std::abs(spot.y - kBallHeight) <= kRounding && physics.raycast(spot, -kUp, kBallRadius + kRounding, bed) &&
           !physics.overlapsSphere(spot, kBallRadius - kRounding, tableSideLayerMask) &&
           !physics.raycast(spot, middle - spot, glm::distance(spot, middle), tableSideLayerMask);
}

}  // namespace

Faults faultsOnTable() {
    constexpr double kMostOverlap = 0.02;
    Faults faults;
    const std::vector<Ball> balls = playtest::ballsOnTable();
    if (balls.size() != table().rack.onTable.count() + 1) faults.push_back("a ball is lost");
    for (const Ball& ball : balls) {
        const Vec3 spot = ball.position();
        if (!isOnCloth(spot))
            faults.push_back(fmt::format("ball {} rests at {} {} {}", ball.number, spot.x, spot.y, spot.z));
        for (const Ball& other : balls) {
            if (other.number > ball.number && glm::distance(other.position(), spot) < ballScale - kMostOverlap) {
                faults.push_back(fmt::format("balls {} and {} overlap", ball.number, other.number));
            }
        }
    }
    return faults;
}

Faults playRandomStrokes(playtest::Driver& driver, int count) {
    constexpr int kStrokesPerRack = 25;
    Faults faults;
    RandomStream random(count);
    Bot bot(driver);
    for (int stroke = 0; stroke < count; ++stroke) {
        const bool fresh = stroke % kStrokesPerRack == 0;
        if (fresh) playtest::startMatch(GAME_MODE::PRACTICE, MODE_TYPE::SOLO);
        bot.awaitTurn();
        playtest::aim(driver, fresh ? random.uniform(-5, 5) : random.uniform(0, 360));
        // In a fixed order, so that every compiler plays the same game: how high the cue meets the ball, then how far
        // to the side.
        const double height = random.uniform(-1, 1);
        playtest::spin(random.uniform(-1, 1), height);
        // The slider stops at 1; the rest is what items and cues can add.
        const double power = random.uniform(0.01, 2);
        KV::Scripts::module::Game::LevelStaticData::get().PropertyAdded = float(std::max(power - 1, 0.0));
        playtest::shoot(std::min(power, 1.0));
        bot.awaitTurn();
        note(faults, fmt::format("stroke {}", stroke), faultsOnTable());
    }
    return faults;
}

Faults playMixedMatches(Bot& bot, int count) {
    constexpr int kModes = 7, kTypes = 3, kDifficulties = 3;
    constexpr int kPracticeStrokes = 25, kMostStrokes = 1000;
    Faults faults;
    RandomStream random(count);
    for (int game = 0; game < count; ++game) {
        // Every rule set meets every type, in an order that keeps changing; those without an opponent are played alone.
        const auto mode = GAME_MODE((game * 3 + game / (kModes * kTypes)) % kModes);
        Series& series = table().series;
        series.gameMode = mode;
        const auto type = series.isSoloMode() ? MODE_TYPE::SOLO : MODE_TYPE(game % kTypes);
        series.aiDifficulty = AI_DIFFICULTY(random.between(0, kDifficulties - 1));
        series.setSnookerRedsCount(random.pick(std::array{3, 6, 10, 15}));
        playtest::startMatch(mode, type);

        const std::string where = fmt::format("match {} (mode {}, type {})", game, int(mode), int(type));
        int strokes = 0;
        for (; strokes < (mode == GAME_MODE::PRACTICE ? kPracticeStrokes : kMostStrokes) && bot.awaitTurn();
             ++strokes) {
            note(faults, where, faultsOnTable());
            bot.playStroke();
        }
        if (strokes == kMostStrokes) faults.push_back(where + " does not end");
    }
    if (Log::get().exceptionCount() > 0) faults.push_back("the game caught an exception");
    return faults;
}
