/*
 * Decides which legacy screen shows and moves from one to the next. A request only stores its
 * target and starts the leaving; updateMenuSystem then steps btnAnimValue to 1, changes curScreen
 * there and brings the value back to 0. MenuCanvas draws from that state, so the animation steps
 * before the canvas updates. The pause and result calls fill their texts first, then open the
 * menus and take the same path.
 */
#include "match/legacy/legacy_menu.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/timers.h"
#include "engine/scene/scene.h"
#include "engine/ui/package.h"
#include "engine/ui/stage.h"
#include "framework/resources/ui_package_loader.h"
#include "framework/screen/layer_manager.h"
#include "framework/sound/sound_manager.h"
#include "match/legacy/menu_canvas.h"
#include "match/legacy/screens/match_screens.h"
#include "match/legacy/screens/player_screens.h"
#include "match/table.h"

namespace match {
using namespace engine;
namespace {

constexpr const char* kOkButton = "AllParent/InGame/OkBtn/Btn";

// The cleared test precedes the group name, because a player who has cleared a group still has it
// assigned. The first index is 1 for UK eight-ball and 0 otherwise, so assignment 0 reads Reds
// there and Solids elsewhere.
std::string targetBallOf(const Rack& rack) {
    constexpr const char* kGroupNames[2][2] = {{"Solids", "Stripes"}, {"Reds", "Yellows"}};
    if (!rack.groups.ballsAssigned) return "Table is Open";
    if (rack.groups.cleared(rack.currentTurn)) return "8 Ball";
    return kGroupNames[rack.gameMode == GAME_MODE::UK_EIGHT_BALL][rack.groups.ballsAssignment[rack.currentTurn]];
}

// The eight-ball and nine-ball lines begin with a break because showPause writes the player's name
// before them without ending its line. Balls and racks count from 0 inside: nineBallNextTarget 0
// reads as ball 1.
std::string modeLineOf(const Rack& rack, const TableStats& stats) {
    switch (rack.gameMode) {
        case GAME_MODE::EIGHT_BALL:
        case GAME_MODE::UK_EIGHT_BALL: return "\nTarget Ball:  " + targetBallOf(rack);
        case GAME_MODE::NINE_BALL: return fmt::format("\nNext Ball:  {}", rack.nineBallNextTarget + 1);
        case GAME_MODE::TIME_TRIAL: return fmt::format("Playing Time Trial\nBest Score: {}", stats.ttBestScore);
        case GAME_MODE::MATRIX: return fmt::format("Playing Matrix Mode\nBest Score: {}", stats.matrixBestScore);
        case GAME_MODE::PRACTICE:
            return fmt::format("Playing Practice Mode\nRack: {}", rack.solo.practiceCurRackNum + 1);
        default: return "";
    }
}

// Leaves the button texts empty, and bestScore too outside matrix and time trial. The best comes
// from the stats, so a new record must be stored there first, or NEW would stand beside the old
// figure.
ResultTexts soloResult(const Rack& rack, const TableStats& stats, bool newBest) {
    ResultTexts texts{.title = "GAME OVER", .score = std::to_string(rack.solo.scoreValue)};
    if (rack.gameMode == GAME_MODE::MATRIX || rack.gameMode == GAME_MODE::TIME_TRIAL) {
        const int best = rack.gameMode == GAME_MODE::MATRIX ? stats.matrixBestScore : stats.ttBestScore;
        texts.bestScore = fmt::format("{}BEST SCORE: {}", newBest ? "<color=#f90>NEW</color> " : "", best);
    }
    return texts;
}

// With racksPlayed at 2, an undecided series reads "Rack 2 Complete", while showPause adds one for
// the rack in play. A decided series with racksSelected 0 shows no score.
ResultTexts matchResult(const Series& series) {
    const std::string racks =
        fmt::format("{} - {}", series.playersRackWonArray[PLAYER_1], series.playersRackWonArray[PLAYER_2]);
    if (!series.decided())
        return {fmt::format("Rack {} Complete", series.racksPlayed), {"NEXT RACK", "QUIT GAME"}, racks};
    return {"Game Complete", {"PLAY AGAIN", "MAIN MENU"}, series.racksSelected > 0 ? racks : ""};
}

}  // namespace

LegacyMenu::LegacyMenu(Table& table) : TablePart(table) {
    ui::Group& root = ui::Stage::get().root();
    // One place above the Guide layer, which must therefore exist by now.
    const int aboveLayers = root.indexOf(LayerManager::getInst().getLayer("Guide")) + 1;
    UIPackageLoader::AddPackage("Canvas");
    canvas_ = &root.add(ui::Packages::get().create("Canvas", "Canvas"), aboveLayers);
    canvas_->name = "Canvas";
    canvas_->fillParent();
    canvas_->at(kOkButton).onClick.add({&table.hand, &BallInHand::onClickPlaceCueOkBtn});
    panel_.emplace(table, canvas_->at<ui::Group>("AllParent/InGame/Panel"));
    exitPanel_.emplace(canvas_->at<ui::Group>("ExitPanel"));
    menus_ = std::make_unique<MenuCanvas>(table, canvas_->at<ui::Group>("AllParent"));
}

// Defined here because the header only declares MenuCanvas, and unique_ptr needs the complete type
// to delete it.
LegacyMenu::~LegacyMenu() = default;

void LegacyMenu::showOkButton(bool shown) { canvas_->at(kOkButton).visible = shown; }

// Cuts to the main menu without a leaving: the value starts at 1 and heads for 0, so screen and
// title come in. A switch still waiting is dropped, or it would take over once the main menu had
// settled.
void LegacyMenu::open() {
    open_ = true;
    curScreen = prevScreen = kMainMenu;
    screenToGoAfterMenuAnim.reset();
    btnAnimValue = gameNamePos = 1;
    btnAnimTarget = 0;
    gameNameIn();
    menus_->update();
}

void LegacyMenu::close() {
    open_ = false;
    menus_->update();
}

bool LegacyMenu::isLegacyMatch() const { return open_ || !(table_.rack.isLevel() || table_.series.isLadderMatch()); }

bool LegacyMenu::hasOwnPowerMeter() const {
    return isLegacyMatch() && table_.settings.controlMode[table_.rack.currentTurn] != CONTROLS::DRAG_CUE;
}

// A name screen answers for itself and the menus stay open. With no screen up the cast gives null,
// so that request closes and passes too.
bool LegacyMenu::admitStartRequest() {
    if (auto* names = dynamic_cast<NameScreen*>(menus_->shownScreen())) return names->checkNames();
    close();
    return true;
}

void LegacyMenu::switchScreen(const std::string& targetScreen) {
    if (targetScreen == kMainMenu) table_.flow.closeDisplay();
    prevScreen = curScreen;
    requestScreen(targetScreen);
}

// switchToPrevScreen comes here directly, passing prevScreen by reference; switchScreen would
// overwrite it with curScreen before using it as the target. A second request during a leaving
// replaces the first.
void LegacyMenu::requestScreen(const std::string& targetScreen) {
    leaveScreen();
    screenToGoAfterMenuAnim = targetScreen;
    targetScreen == kMainMenu ? gameNameIn() : gameNameOut();
}

void LegacyMenu::doThisAfterAnim(Action action) {
    leaveScreen();
    whatToDoAfterMenuAnim = std::move(action);
}

// A value resting at 1, as after doThisAfterAnim with no screen to follow, goes back to 0;
// otherwise the switch would end on the next step without a leaving.
void LegacyMenu::leaveScreen() {
    if (btnAnimValue == 1) btnAnimValue = 0;
    btnAnimTarget = 1;
}

void LegacyMenu::updateMenuSystem() {
    animateSwitch();
    menus_->update();
}

void LegacyMenu::animateSwitch() {
    // smoothDamp only nears its target, so the last stretch is cut: a leaving ends once the value
    // passes 0.95, an arrival once it drops below 0.003.
    constexpr double kStartsAfter = 0.5, kSmoothTime = 0.15, kNearlyOut = 0.05, kNearlyIn = 0.003;
    const double deltaTimeCustom = Clock::get().realDelta();
    if (Scene::get().timeSinceLoad() < kStartsAfter) return;

    if (curScreen != kInGame)
        gameNamePos = smoothDamp(gameNamePos, gameNameTargetPos, gameNameVel, kSmoothTime, deltaTimeCustom);

    if (std::abs(btnAnimValue - btnAnimTarget) >= (btnAnimTarget == 1 ? kNearlyOut : kNearlyIn)) {
        btnAnimValue = smoothDamp(btnAnimValue, btnAnimTarget, btnAnimVel, kSmoothTime, deltaTimeCustom);
        return;
    }
    btnAnimValue = btnAnimTarget;
    // The slot is emptied as the action is handed over, so it is scheduled once. Without a next
    // screen the value and target both stay at 1, and isLeavingScreen stays true.
    if (whatToDoAfterMenuAnim) GameTimers::get().once(0, std::exchange(whatToDoAfterMenuAnim, {}));
    if (!screenToGoAfterMenuAnim) return;
    curScreen = *std::exchange(screenToGoAfterMenuAnim, std::nullopt);
    btnAnimTarget = 0;
}

void LegacyMenu::showPause() {
    const Rack& rack = table_.rack;
    pauseStatsText = table_.series.racksSelected > 0 ? fmt::format("Rack: {}\n", table_.series.racksPlayed + 1) : "";
    if (!rack.isSolo()) pauseStatsText += "Player:  " + table_.settings.playerNames[rack.currentTurn];
    pauseStatsText += modeLineOf(rack, table_.stats);
    open_ = true;
    switchScreen(kPause);
}

void LegacyMenu::showResult(bool newBestScore) {
    // A clock can run out while the bag is open, which would then lie forgotten under the menus.
    for (const auto& open : LayerManager::getInst().openScreens()) {
        // The display is passed over because MenuCanvas takes a live gameui as the sign of a
        // match, and would bring in the lounge without it.
        if (open.screen && open.screen.get() != table_.gameui.get()) open.screen->dispose();
    }
    const bool solo = table_.rack.isSolo();
    result = solo ? soloResult(table_.rack, table_.stats, newBestScore) : matchResult(table_.series);
    open_ = true;
    switchScreen(solo ? GameOverSoloScreen::kName : GameOverScreen::kName);
}

void LegacyMenu::playButtonClickSound() {
    logInfo("点击通用按钮");
    table_.sounds.playSoundFX(SoundManager::Instance().SoundConfig.NorBtn);
}

void LegacyMenu::onRoomEnabledToggle(bool value) {
    table_.settings.roomEnabled = value;
    applySettings();
}

void LegacyMenu::onDiamondsEnabledToggle(bool value) {
    table_.settings.diamondsEnabled = value;
    applySettings();
}

void LegacyMenu::onMusicSliderValueChange(float value) {
    table_.settings.musicVolVal = value;
    applySettings();
}

// Heard at once only while paused: applySettings uses the menu's own multiplier otherwise.
void LegacyMenu::onMusicSliderInGameValueChange(float value) {
    table_.settings.musicVolMultiplierInGame = value;
    applySettings();
}

/// The settings are reached from the main menu or from the pause.
void LegacyMenu::applySettings() {
    const TableSettings& settings = table_.settings;
    table_.furniture.activateSelectedRoom(settings);
    table_.sounds.setMusicVol(table_.play.bGamePaused ? settings.musicVolMultiplierInGame
                                                      : TableSettings::musicVolMultiplierMenu);
}

}  // namespace match
