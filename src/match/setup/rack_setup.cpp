/*
 * Builds each rack: clears the table, makes a new Rack, puts the balls on their spots and hands
 * over to MatchFlow::beginRack. Pool and snooker racks use the scene's balls, whose spots
 * chooseSpots copies into ballPositions before activateBalls places them; levels instead create
 * balls from the entries of the loaded level. MatchFlow also calls clearTable on its own, at
 * start-up and on the way to the menu. ballPositions outlives the break, so replaceAllBalls can
 * rack again without choosing new spots.
 */
#include "match/setup/rack_setup.h"

#include <fmt/core.h>

#include <span>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/levels/level_manager.h"
#include "framework/levels/level_static_data.h"
#include "match/measures.h"
#include "match/rules/rules.h"
#include "match/table.h"

namespace match {
using namespace engine;
using namespace KV::Scripts::module::Game;
namespace {

/// For each ball, the index of the scene's ball whose spot it takes.
constexpr int nineBallPosSwitchArray[] = {0, 11, 13, 3, 9, 10, 8, 12, 7};
constexpr int UK8BallPosSwitchArray[] = {0, 11, 9, 3, 4, 14, 12, 7, 8, 2, 10, 1, 6, 13, 5};
constexpr int snookerPosSwitchArray[] = {0, 13, 11, 9, 7, 10, 2, 3, 8, 4, 14, 1, 12, 6, 5, 15, 16, 17, 18, 19, 20};

/// The random rack, as x and z: the eight, the back corners, and the rest with the apex first.
constexpr glm::dvec2 kEightSpot{-0.039, 15.35};
constexpr glm::dvec2 AngelPos[] = {{2.98, 17.99}, {-3.05, 17.99}};
// Twelve places, for the fifteen balls less the eight, one solid and one stripe; the list that is
// dealt onto them must not be longer.
constexpr glm::dvec2 OtherPos[] = {{0, 12.75},     {-1.55, 17.99}, {-2.29, 16.656}, {-0.79, 16.656},
                                   {2.22, 16.656}, {1.45, 17.99},  {0.7, 16.656},   {-1.532, 15.35},
                                   {1.459, 15.35}, {0.74, 14.05},  {-0.04, 17.99},  {-0.75, 14.05}};

std::span<const int> spotOrderOf(GAME_MODE mode) {
    if (mode == GAME_MODE::NINE_BALL) return nineBallPosSwitchArray;
    if (mode == GAME_MODE::UK_EIGHT_BALL) return UK8BallPosSwitchArray;
    if (mode == GAME_MODE::SNOOKER) return snookerPosSwitchArray;
    return {};
}

/// The last place is never drawn, so the last item always moves.
void Shuffle(std::vector<int>& list) {
    for (int& item : list) std::swap(item, list[Random::get().between(0, int(list.size()) - 2)]);
}

void showLook(const Ball& ball, GAME_MODE mode) {
    constexpr int TOTAL_BALL_TYPES = 3;
    const int look = mode == GAME_MODE::UK_EIGHT_BALL ? 1 : mode == GAME_MODE::SNOOKER ? 2 : 0;
    // All three are set each time, so the look of an earlier mode goes.
    for (int type = 0; type < TOTAL_BALL_TYPES; ++type)
        ball.node->at(fmt::format("ballMesh/type{}", type)).setActive(type == look);
}

}  // namespace

void RackSetup::onClickStartGameBtn() {
    if (!table_.menu.admitStartRequest()) return;
    table_.settings.savePlayersData();
    startNewGame();
}

void RackSetup::onClickPlayAgainBtn() {
    // A match can be decided early: in a best of 3, a second win makes calculateRacks raise
    // racksPlayed to 3, so this starts a new match and not a third rack.
    table_.rack.isSolo() || table_.series.decided() ? startNewGame() : startGame();
}

void RackSetup::startNewGame() {
    table_.cue.loadModels();
    table_.props.reset();
    LevelStaticData::ResetData();
    table_.series.racksPlayed = 0;
    table_.series.playersRackWonArray = {};
    table_.sounds.setMusicVol(table_.settings.musicVolMultiplierInGame);
    startGame();
}

void RackSetup::clearTable() {
    table_.cancelPendingCalls();
    table_.flow.reset();
    table_.referee.reset();
    table_.undo.reset();
    table_.props.reset();
    table_.indicators.reset();
    table_.aim.reset();
    // Drops all the flags of play at once, pause and game over among them. The clock is set going
    // as well, since a paused game leaves its scale at 0.
    table_.play = {};
    Clock::get().timeScale = 1;

    table_.hand.putDown();
    activateBalls(false);
    table_.cueBall.show(false);
    table_.cue.hide();
    table_.cue.cueDistance = 0;
    table_.stroke.showPowerMeter(false);
    table_.guide.showGuideWithType(GUIDE_TYPE::NO);
    table_.guide.SetGuideline2(-1);
    table_.cameras.blurGameView(false);
}

void RackSetup::startGame() {
    constexpr double kWidestFirstYaw = 0.4;
    Series& series = table_.series;
    clearTable();
    table_.rack = newRack(series.gameMode, series.modeType, series.snookerRedsSelected);
    series.levelInfo = nullptr;
    firstBall = 0;

    table_.rack.isLevel() ? setUpLevel() : setUpPoolRack();
    table_.cueBall.show(true);
    // Asked after the set-up, because setUpLevel is what fills levelInfo; before it, this would be
    // false for a Gold level too.
    table_.cueBall.showTrail(series.isLevelOf(LevelType::Gold));

    table_.aim.setYaw(Random::get().uniform(-kWidestFirstYaw, kWidestFirstYaw));
    table_.aim.aimAtRack();
    table_.flow.beginRack();
}

void RackSetup::setUpPoolRack() {
    const GAME_MODE mode = table_.rack.gameMode;
    table_.furniture.useStandardTable(mode == GAME_MODE::UK_EIGHT_BALL || mode == GAME_MODE::SNOOKER);
    table_.balls.clear(true);
    for (int number = 1; number <= TOTAL_POOL_BALLS_COUNT; ++number) showLook(table_.balls.numbered(number), mode);
    chooseSpots();
    activateBalls(true);
    table_.cueBall.resetCueBallToStart();
    table_.host.onPoolRacked();
}

void RackSetup::chooseSpots() {
    const auto order = spotOrderOf(table_.rack.gameMode);
    for (size_t i = 0; i < ballPositions.size(); ++i) {
        // Ball i + 1 takes the spot of scene ball 1 + order[i]. In nine-ball, ball 2 has order[1]
        // = 11 and stands where the scene has ball 12. Balls past the end of the order keep their
        // own spot: ball 10 has index 9, outside the nine entries.
        ballPositions[i] = table_.balls.sceneSpotOf(1 + (i < order.size() ? order[i] : int(i)));
    }
    if (order.empty()) shuffleEightBallRack();
}

/// The eight in the middle, a solid and a stripe in the back corners, and the rest anywhere.
void RackSetup::shuffleEightBallRack() {
    const auto put = [this](int number, glm::dvec2 spot) { ballPositions[number - 1] = {spot.x, kBallHeight, spot.y}; };
    Random& random = Random::get();
    const bool solidOnLeft = random.coinFlip();
    const int solid = random.between(1, kEight - 1);
    const int stripe = random.between(kEight + 1, TOTAL_POOL_BALLS_COUNT);
    put(kEight, kEightSpot);
    // The bool is the index: true gives the solid 1, the corner at x -3.05, and leaves 0, at x
    // 2.98, to the stripe.
    put(solid, AngelPos[solidOnLeft]);
    put(stripe, AngelPos[!solidOnLeft]);

    std::vector<int> others = table_.rack.remaining(1, TOTAL_POOL_BALLS_COUNT);
    std::erase_if(others, [&](int number) { return number == kEight || number == solid || number == stripe; });
    Shuffle(others);
    for (size_t i = 0; i < others.size(); ++i) put(others[i], OtherPos[i]);
    // OtherPos starts with the apex, so the first ball after the shuffle is the one that
    // aimAtFirstBall points at.
    if (!others.empty()) firstBall = others.front();
}

/// Balls that stay out of the rack take their spots too, since the break may be aimed at one.
void RackSetup::activateBalls(bool show) {
    if (!show) return table_.balls.hideAll();
    for (const Ball& ball : table_.balls.all()) {
        ball.placeAt(spotOf(ball.number));
        ball.node->setActive(table_.rack.onTable[ball.number]);
    }
}

void RackSetup::setUpLevel() {
    Node& holder = sceneObject("LevelManager");
    const LevelManager& manager = holder.require<LevelManager>();
    const LevelInfo& level = *(table_.series.levelInfo = manager.LoadLevel());
    LevelStaticData::get().isLevelMode = true;
    table_.furniture.useLevelTable(level);
    table_.balls.clear(false);

    Vec3 cueBallSpot = CUEBALL_START_POS;
    // Cleared first, so that a level with no ball of AutoTargetID has no target rather than one
    // left from before.
    level.AutoTarget = nullptr;
    for (const BallInfo& entry : level.Balls) {
        if (entry.ColorID == BallInfo::kCueBall) {
            // The cue ball's entry only moves its spot and creates no ball; without such an entry,
            // the usual start position stands.
            cueBallSpot = entry.pos;
            continue;
        }
        Node& ball = instantiateBuiltIn(fmt::format("Prefab/{}", entry.ColorID));
        ball.setParent(holder.at("balls"));
        table_.balls.addLevelBall(ball);
        table_.balls.all().back().placeAt(entry.pos);
        if (entry.ID == level.AutoTargetID) level.AutoTarget = &ball;
    }
    table_.cueBall.placeNear(cueBallSpot);
    // This comes after the loop, since AutoTarget is settled only there.
    table_.autoAim.beginLevel(level);
    table_.props.beginLevel(level);
    table_.host.onLevelRacked(level, !manager.LevelName.empty());
}

void RackSetup::aimAtFirstBall() {
    if (firstBall == 0) return table_.aim.aimAtRack();
    // Exchanged for 0, so the random rack's first ball is aimed at once and later calls fall back
    // to the rack.
    table_.aim.resetCueAndCamDirection(&table_.balls.numbered(std::exchange(firstBall, 0)));
}

void RackSetup::replaceAllBalls() {
    reRack(table_.rack);
    activateBalls(true);
    // pauseUnpauseGame brings the cue back only when this is set.
    table_.play.ballsReplaced = true;
    if (table_.rack.computersTurn()) return table_.opponent.aiStart();
    table_.play.canRePlaceCueBall = true;
    table_.showTurnControls();
}

void RackSetup::soloModesNextRack() {
    table_.cueBall.resetCueBallToStart();
    replaceAllBalls();
    table_.aim.aimAtRack();
}

}  // namespace match
