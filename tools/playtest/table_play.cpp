#include "playtest/table_play.h"

#include <algorithm>
#include <cmath>

#include "framework/levels/level_static_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/tables/csv_loader.h"
#include "match/main_script.h"
#include "match/measures.h"
#include "playtest/widgets.h"

namespace playtest {
using namespace KV::Scripts::module::Game;
using match::Ball;
namespace {

bool humanMayAim(const match::Table& at) {
    return at.mayStrike() && at.stroke.powerMeterActive() && !at.play.bGameOver;
}

bool tableWaits(const match::Table& at) {
    const bool halted = at.play.bGamePaused || at.play.bGameOver;
    if ((halted || at.menu.isOpen()) && at.menu.curScreen != match::LegacyMenu::kInGame) return true;
    return !halted && humanMayPlay();
}

/// A legacy screen cannot be tapped on its way in or out. Behind the desktop's sheets it stands still.
bool menuMoves(const match::Table& at) {
    const bool switching = at.menu.isLeavingScreen() || at.menu.btnAnimValue != 0;
    return at.menu.isOpen() && switching && engine::Clock::get().realDelta() > 0;
}

bool popupWaits() {
    const auto belongsToPlay = [](std::string_view path) {
        return path.starts_with("GameUI") || path.starts_with("Canvas/AllParent/InGame");
    };
    // Looking at every widget is too slow for every frame of every stroke.
    const bool timeRuns = engine::Clock::get().gameDelta() > 0;
    if (timeRuns && std::ranges::all_of(openScreenNames(), belongsToPlay)) return false;
    return std::ranges::any_of(visibleWidgets(Search::Glance),
                               [&](const WidgetInfo& each) { return each.tappable && !belongsToPlay(each.path); });
}

void chooseLevel(int number) {
    LevelStaticData& chosen = LevelStaticData::get();
    if (number < 1 || number > int(chosen.levels->LevelArr.size())) throw Refusal("there is no such level");
    chosen.selectLevel = chosen.iconIndex = number - 1;
    chosen.cityIndex = 0;
    const auto& chapters = CSVLoader::GetCSV<KV::Scripts::module::CSV::ChapterCSV>();
    while (chosen.iconIndex >= chapters[chosen.cityIndex + 1].chapterNumber) {
        chosen.iconIndex -= chapters[++chosen.cityIndex].chapterNumber;
    }
}

match::Table& tableToAimOn() {
    if (!humanMayAim(table())) throw Refusal("no human may aim now");
    return table();
}

}  // namespace

match::Table* findTable() {
    const auto& main = LevelStaticData::get().main;
    return main && main->hasStarted() ? &main->table() : nullptr;
}

match::Table& table() {
    if (match::Table* found = findTable()) return *found;
    throw Refusal("there is no table");
}

std::vector<Ball> ballsOnTable() {
    const match::BallSet& balls = table().balls;
    std::vector<Ball> found;
    if (table().cueBall.inPlay()) found.push_back(balls.cue);
    std::ranges::copy_if(balls.all(), std::back_inserter(found), &Ball::onTable);
    return found;
}

bool humanMayPlay() {
    const match::Table& at = table();
    const bool running = at.gameui && !at.play.bGamePaused && at.menu.curScreen == match::LegacyMenu::kInGame;
    return running && (humanMayAim(at) || LevelStaticData::get().isBallInHand);
}

void settle(Driver& driver) {
    constexpr int kLongestWait = 600;
    for (int frames = 0; frames < kLongestWait * Driver::kFramesPerSecond; ++frames) {
        const match::Table* at = findTable();
        if (!(at && menuMoves(*at)) && ((at && tableWaits(*at)) || popupWaits())) return;
        driver.frame();
    }
    throw Refusal("the game has not settled");
}

void startMatch(GAME_MODE mode, MODE_TYPE type, std::optional<int> level) {
    mainScript& main = table().main;
    if (mode < GAME_MODE::EIGHT_BALL || mode > GAME_MODE::Level) throw Refusal("there is no such mode");
    if (type < MODE_TYPE::SINGLE_PLAYER || type > MODE_TYPE::SOLO) throw Refusal("there is no such type");
    if (level) chooseLevel(*level);

    for (const auto& open : LayerManager::getInst().openScreens()) {
        if (open.screen) open.screen->dispose();
    }
    main.setGameMode(int(mode));
    main.setModeType(int(type));
    main.onClickStartGameBtn();
}

void placeBall(int number, double x, double z) {
    const std::vector<Ball> balls = ballsOnTable();
    const auto ball = std::ranges::find(balls, number, &Ball::number);
    if (ball == balls.end()) throw Refusal("that ball is not on the table");
    ball->placeAt({x, match::kBallHeight, z});
    table().cue.moveToBall();
}

void aim(Driver& driver, double yaw) {
    if (table().gameui && LevelStaticData::get().isBallInHand) table().hand.onClickPlaceCueOkBtn();
    tableToAimOn().aim.setYaw(yaw);
    driver.frame();
}

void spin(double x, double y) {
    constexpr double kThumbTravel = 100;
    if (std::abs(x) > 1 || std::abs(y) > 1) throw Refusal("spin runs from -1 to 1");
    table().main.ChangeThumb(float(x * kThumbTravel), float(y * kThumbTravel));
}

void shoot(double power) {
    if (power < 0 || power > 1) throw Refusal("power runs from 0 to 1");
    mainScript& main = tableToAimOn().main;
    main.setPowerOnPointerDown();
    main.setStrikePowerVal_SetPower(float(power));
    main.setPowerOnPointerUp();
}

}  // namespace playtest
