/*
 * Plays the human's side by finding pots with geometry and the game's own line prediction.
 * `potsFrom` tries every ball worth potting against every pocket's aim point and sorts what
 * `potOf` accepts. `playStroke` takes the first of these or falls back on `anyLegalStroke`, while
 * `placeCueBall` uses the same list to compare spots. A caller runs `awaitTurn` before each
 * stroke, because `play` shoots only while the human may play.
 */
#include "support/bot.h"

#include <algorithm>

#include "framework/levels/level_static_data.h"
#include "match/aim/lines.h"
#include "match/rules/rules.h"

using namespace engine;
using namespace match;
using KV::Scripts::module::Game::LevelStaticData;
using playtest::table;

namespace {

/// A ball loses about this much speed for each unit that it rolls, and should still have some when it arrives.
constexpr double kSpeedLostPerUnit = 0.35, kArrivalSpeed = 5;
constexpr double kSpeedAtFullPower = 100;
// In degrees. The limit also keeps 1 - cut / 90 in `potOf` at 0.2 or more, so the speed divided by
// it stays bounded.
constexpr double kThinnestCut = 72;

/// The free shot of UK 8-ball would let it pot the eight too early.
bool isWorthPotting(const Ball& ball) {
    // A copy, so that clearing the flag does not change the rules of the running match.
    Rack rack = table().rack;
    rack.groups.UK8BallFirstFreeShot = false;
    return ball.onTable() && isLegalFirstTouch(rack, ball.number);
}

std::optional<Bot::Stroke> potOf(const Vec3& cueBall, const Ball& ball, const Vec3& pocket) {
    const Vec3 onwards = directionOf(atHeight(pocket - ball.position(), 0));
    // Where the centre of the cue ball must be at the moment of touching: behind the ball on its
    // line to the pocket, by the two radii.
    const Vec3 contact = ball.position() - onwards * (kBallRadius + S_CAST_RADIUS_BIG);
    const double cut = angleBetween(contact - cueBall, onwards);
    if (cut > kThinnestCut ||
        !isWayClear(ball.position(), atHeight(pocket, kBallHeight), kBallRadius, ballLineLayerMask))
        return {};
    const auto line = predictLine(cueBall, directionOf(contact - cueBall), 0);
    // The predicted first touch must be at the planned contact point. If it is more than 0.1 away,
    // something else is met first or the ball is hit elsewhere.
    if (!line || !line->ball || glm::distance(line->guideColRingPosVec, contact) > 0.1) return {};

    const double toBall = glm::distance(cueBall, contact), toPocket = glm::distance(ball.position(), pocket);
    // A cut passes on only part of the speed, so more is needed. With 20 to the pocket and 10 to
    // the ball, a cut of 45 gives (5 + 7) / 0.5 + 3.5 = 27.5, a power of 0.275; a straight shot
    // needs 15.5.
    const double speed = (kArrivalSpeed + toPocket * kSpeedLostPerUnit) / (1 - cut / 90) + toBall * kSpeedLostPerUnit;
    const double power = std::min(speed / kSpeedAtFullPower, 1.0);
    // The difficulty adds degrees and distances as plain numbers, with the cue ball's way counted
    // half: the same cut gives 45 + 20 + 5 = 70.
    return Bot::Stroke{yawOf(contact - cueBall), power, cut + toPocket + toBall / 2, ball.number, pocket};
}

bool rackHasEnded(const Table& at) {
    if (at.rack.isLevel()) return at.play.bGameOver;
    // Outside levels `bGameOver` is not enough: the result screen must be up as well. A table
    // without `gameui` also counts as ended.
    return at.play.bGameOver ? at.menu.curScreen.starts_with("GameOver") : !at.gameui;
}

}  // namespace

std::vector<Bot::Stroke> Bot::potsFrom(const Vec3& cueBall) {
    std::vector<Stroke> pots;
    for (const Ball& ball : table().balls.all()) {
        if (!isWorthPotting(ball)) continue;
        for (const auto& aimPoint : table().furniture.autoHolesTrigger) {
            if (const auto pot = potOf(cueBall, ball, aimPoint->position())) pots.push_back(*pot);
        }
    }
    std::ranges::stable_sort(pots, {}, &Stroke::difficulty);
    return pots;
}

bool Bot::awaitTurn() {
    // Ten minutes of game time, counted in frames, so the limit does not depend on how fast the
    // test runs.
    constexpr int kLongestWait = 600 * playtest::Driver::kFramesPerSecond;
    const Table& at = table();
    LevelStaticData::get().NoStepBack = true;
    for (int frames = 0; frames < kLongestWait; ++frames) {
        if (rackHasEnded(at)) return false;
        if (playtest::humanMayPlay()) return true;
        frame();
    }
    throw std::runtime_error("the match has stalled");
}

void Bot::placeCueBall() {
    constexpr int kSpotsTried = 40;
    const Table& at = table();
    // Stays the choice if no spot offers a pot, or if none is tried because the rack has not been
    // broken yet.
    Vec3 best = at.balls.cue.position();
    double easiest = std::numeric_limits<double>::max();
    for (int i = 0; i < kSpotsTried && at.rack.strikeCount > 0; ++i) {
        // Drawn in a fixed order, so that every compiler plays the same game.
        const double along = random_.uniform(-1, 1);
        const Vec3 spot = atHeight(MAX_PLAY_AREA_LIMIT * Vec3(random_.uniform(-1, 1), 0, along), kBallHeight);
        // Tested before the search for pots, which is the costly part. A refused spot still uses
        // up one of the forty tries.
        if (!at.hand.allows(spot) || !at.balls.isClear(spot, at.balls.cue)) continue;
        const std::vector<Stroke> pots = potsFrom(spot);
        if (pots.empty() || pots.front().difficulty >= easiest) continue;
        easiest = pots.front().difficulty;
        best = spot;
    }
    playtest::placeBall(0, best.x, best.z);
    table().hand.onClickPlaceCueOkBtn();
}

/// Straight at a ball or off one cushion, and hard enough to change the picture.
Bot::Stroke Bot::anyLegalStroke() {
    constexpr int kTries = 500;
    const BallSet& balls = table().balls;
    Stroke stroke{0, random_.uniform(0.4, 0.9)};
    for (int i = 0; i < kTries; ++i) {
        stroke.yaw = random_.uniform(0, 360);
        auto line = predictLine(balls.cue.position(), directionOfYaw(stroke.yaw), 0);
        // The first half of the tries looks for direct hits only. After that, a line that ends at
        // a cushion is followed once more, from the point of impact in its new direction.
        if (line && line->cushion && i > kTries / 2)
            line = predictLine(line->guideColRingPosVec, line->cueBallDirection, 0);
        if (line && line->ball && isWorthPotting(*balls.findOnTable(line->ball))) break;
    }
    return stroke;
}

void Bot::playStroke() {
    const Table& at = table();
    if (at.play.bBallInHand) placeCueBall();
    const std::vector<Stroke> pots = potsFrom(at.balls.cue.position());
    // A first stroke in pool goes along the present aim at full power. Levels and snooker choose
    // their first stroke like any other.
    const bool poolBreak = at.rack.strikeCount == 0 && !at.rack.isLevel() && at.rack.gameMode != GAME_MODE::SNOOKER;
    play(poolBreak ? Stroke{at.aim.yaw(), 1} : pots.empty() ? anyLegalStroke() : pots.front());
}

void Bot::playSafe() {
    if (table().play.bBallInHand) placeCueBall();
    play(anyLegalStroke());
}

void Bot::play(const Stroke& stroke) {
    playtest::aim(driver_, stroke.yaw);
    // A clock can run out in the frame that aiming takes.
    if (playtest::humanMayPlay()) playtest::shoot(stroke.power);
}
