/*
 * Leads a rack from the racked balls to its result, and handles pause, relive and leaving.
 * RackSetup calls beginRack once the balls stand; after a delay doToss either starts play directly
 * or shows a message whose end comes back through onNotificationComplete. That callback is shared:
 * it starts play while bTossDone is false, and then runs whatever scheduledFunctionAfterNotif
 * holds. At the end, endRack sends ladder matches to the versus result and others through stopPlay
 * to gameCompleteEvent. RackSetup::clearTable replaces table_.play as a whole, so a flag that must
 * outlast a clearing is set after it.
 */
#include "match/setup/match_flow.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/timers.h"
#include "engine/ui/stage.h"
#include "framework/levels/level_static_data.h"
#include "framework/sound/sound_manager.h"
#include "match/table.h"

namespace match {
using namespace engine;
using KV::Scripts::module::Game::LevelStaticData;

void MatchFlow::startUp() {
    table_.settings.loadSavedData();
    table_.stats.loadSavedStats();
    // The high scores take the win count and the first player's name, so both loads must come
    // before this.
    table_.kzHighScoresComp->init(table_.stats.gamesWon(), table_.settings.playerNames[PLAYER_1]);
    submitGamesWon();
    table_.furniture.activateSelectedRoom(table_.settings);
    table_.cue.loadModels();
    table_.setup.clearTable();
    table_.stroke.setInitialStrikePower();
    table_.sounds.setMusicVol(TableSettings::musicVolMultiplierMenu);
    InitLoginUI();
}

void MatchFlow::reset() {
    // Without this, an end scheduled in an earlier rack would run after the first message of the
    // next one.
    scheduledFunctionAfterNotif = {};
    Device::get().keepScreenAwake = false;
}

void MatchFlow::InitLoginUI() {
    constexpr float kUnitsHigh = 1080;
    ui::Stage::get().setContentScale(kUnitsHigh);
    table_.menu.close();
    loginui = table_.host.openHome(table_.main);
}

void MatchFlow::closeDisplay() {
    // The pointer is null before dispose runs, so a second call does nothing and code reached from
    // dispose finds no display.
    if (const auto display = std::exchange(table_.gameui, nullptr)) display->dispose();
}

void MatchFlow::InitGameUI() {
    closeDisplay();
    table_.gameui = &table_.host.openDisplay(table_.main);
    // SetGameMode hands back the level's own display, which table_.level points to from then on.
    // The level must be loaded by now, which startGame sees to by calling setUpLevel before
    // beginRack.
    if (table_.series.levelInfo) table_.level = &table_.gameui->SetGameMode(GAME_MODE::Level, table_.series.levelInfo);
}

void MatchFlow::beginRack() {
    constexpr double kTossDelay = 2;
    InitGameUI();
    table_.indicators.beginRack();
    table_.menu.switchScreen(LegacyMenu::kInGame);
    GameTimers::get().once(kTossDelay, {this, &MatchFlow::doToss});
}

void MatchFlow::doToss() {
    Rack& rack = table_.rack;
    const Series& series = table_.series;
    const auto announce = [this](const std::string& message) {
        table_.tellDisplay(&MatchDisplay::ShowMidMsg, message, Action(this, &MatchFlow::onNotificationComplete));
    };
    rack.isFirstPole = true;

    if (rack.isLevel()) {
        // A level has no toss message, so the flag is set here; otherwise the end of the first
        // message in play would start the game again through onNotificationComplete.
        table_.play.bTossDone = true;
        table_.hand.onClickPlaceCueOkBtn();
    } else if (rack.gameMode == GAME_MODE::TIME_TRIAL || rack.gameMode == GAME_MODE::MATRIX) {
        gameStartAfterToss();
    } else if (rack.gameMode == GAME_MODE::PRACTICE) {
        announce(fmt::format("Practice (Free Play Mode)\nRack: {}", rack.solo.practiceCurRackNum + 1));
    } else if (series.racksPlayed == 0) {
        announce("你先开球，加油！");
    } else {
        // The winner of the last rack breaks. racksPlayed counts finished racks, so after one of
        // them the message reads Rack: 2.
        rack.currentTurn = series.gameWinner;
        table_.tellDisplay(&MatchDisplay::SetHeadEffect, rack.currentTurn == PLAYER_1);
        announce(fmt::format("[ Rack: {} ]\n{} to Play", series.racksPlayed + 1,
                             table_.settings.playerNames[rack.currentTurn]));
    }
    table_.stroke.setInitialStrikePower();
}

void MatchFlow::showPicture(int message) {
    table_.tellDisplay(&MatchDisplay::ShowMidMsg2, message, Action(this, &MatchFlow::onNotificationComplete));
}

void MatchFlow::onNotificationComplete() {
    if (!table_.play.bTossDone) gameStartAfterToss();
    // The slot is emptied as the call is queued, so the next message to end does not run it again.
    if (scheduledFunctionAfterNotif) GameTimers::get().once(0, std::exchange(scheduledFunctionAfterNotif, {}));
}

void MatchFlow::gameStartAfterToss() {
    table_.play.bTossDone = true;
    ttGameStartTime = int(Clock::get().gameTime());
    if (!table_.rack.computersTurn()) return table_.hand.goToBallInHand();
    table_.play.bBallInHand = true;
    table_.opponent.beginVisit();
    table_.opponent.aiStart();
}

void MatchFlow::endRack(TURN winner) {
    Series& series = table_.series;
    series.calculateRacks(winner);
    if (!series.isLadderMatch()) return scheduleGameOverWithNotif();

    table_.cancelPendingCalls();
    Device::get().keepScreenAwake = false;
    // The picture is shown only for a first player's win with RodNum at 1, and it needs a display
    // to show it on. The result then waits for the picture's end; in the other cases it opens
    // directly.
    if (winner != PLAYER_1 || LevelStaticData::get().RodNum != 1 || !table_.gameui) return openVersusResult();
    table_.gameui->ShowMidMsg2(kClearedInOneVisit, {this, &MatchFlow::openVersusResult});
}

void MatchFlow::openVersusResult() {
    table_.host.openVersusResult(table_.main, table_.series.gameWinner);
    closeDisplay();
    table_.menu.close();
}

void MatchFlow::stopPlay() {
    table_.play.bGameOver = true;
    table_.undo.withdraw();
    table_.hand.putDown();
    table_.cue.hide();
    table_.guide.showGuideWithType(GUIDE_TYPE::NO);
    table_.stroke.showPowerMeter(false);
    table_.tellDisplay(&MatchDisplay::SetActive, false);
}

void MatchFlow::scheduleGameOverWithNotif() {
    stopPlay();
    table_.cancelPendingCalls();
    Device::get().keepScreenAwake = false;

    // Set after the pending calls are cancelled. With a message on screen, its end callback picks
    // this up; with none, nothing would, so the callback is called by hand.
    scheduledFunctionAfterNotif = {this, &MatchFlow::gameCompleteEvent};
    if (!table_.gameui || !table_.gameui->isShowingMessage()) onNotificationComplete();
}

void MatchFlow::gameCompleteEvent() {
    constexpr double kSoloCheerDelay = 0.3, kCheerDelay = 0.7;
    const Rack& rack = table_.rack;
    const bool firstPlayerWon = table_.series.gameWinner == PLAYER_1;
    const bool scored = rack.gameMode == GAME_MODE::TIME_TRIAL || rack.gameMode == GAME_MODE::MATRIX;

    table_.menu.showResult(scored && table_.stats.recordScore(rack.gameMode, rack.solo.scoreValue));
    // No win sound when the first player loses in SINGLE_PLAYER; in other mode types it plays
    // whoever won.
    if (firstPlayerWon || rack.modeType != MODE_TYPE::SINGLE_PLAYER) {
        GameTimers::get().once(rack.isSolo() ? kSoloCheerDelay : kCheerDelay,
                               {this, &MatchFlow::playGameWinSoundInvoke});
    }
    table_.stats.saveCommonStats();
    table_.stats.recordGame(rack.modeType, firstPlayerWon);
    submitGamesWon();
    table_.cameras.blurGameView(true);
}

void MatchFlow::submitGamesWon() {
    table_.kzHighScoresComp->submitScore(table_.stats.gamesWon(), table_.settings.playerNames[PLAYER_1]);
}

void MatchFlow::playGameWinSoundInvoke() {
    logInfo("游戏胜利!!");
    table_.sounds.playSoundFX(SoundManager::Instance().SoundConfig.LevelWin);
}

void MatchFlow::LevelGameOver() {
    // A relive goes on from here, with the cue ball in hand if it is now.
    const bool inHand = table_.play.bBallInHand;
    table_.indicators.stopHighlights();
    stopPlay();
    table_.play.bBallInHand = inHand;
}

void MatchFlow::OnReLive() {
    constexpr int kExtraShots = 1, kExtraSeconds = 40;
    if (!table_.series.levelInfo) return;
    // Normal levels gain 1 shot, Time levels 40 seconds; another type gains neither and only has
    // its count refreshed.
    if (table_.series.isLevelOf(LevelType::Normal)) table_.tellLevel(&LevelDisplay::AddLastCount, kExtraShots);
    if (table_.series.isLevelOf(LevelType::Time)) table_.tellLevel(&LevelDisplay::AddTime, kExtraSeconds);
    table_.tellLevel(&LevelDisplay::RefreshCount);
    table_.play.bGameOver = false;

    table_.cue.cueDistance = 0;
    if (table_.undo.declineUnanswered()) return;
    table_.play.bBallInHand ? table_.hand.goToBallInHand() : table_.showTurnControls();
}

void MatchFlow::pauseGameFunction() {
    table_.menu.showPause();
    pauseUnpauseGame();
}

void MatchFlow::pauseUnpauseGame() {
    Play& play = table_.play;
    play.bGamePaused = !play.bGamePaused;
    Clock::get().timeScale = play.bGamePaused ? 0 : 1;
    Device::get().keepScreenAwake = !play.bGamePaused && play.aiPlaying;
    table_.cameras.blurGameView(play.bGamePaused);
    if (play.bGamePaused) return table_.stroke.showPowerMeter(false);

    // The player comes back to the stroke as it was left, with the spin that the thumb still shows. A re-rack that
    // is due is waited for.
    const bool awaitsStroke = play.ballIsStanding && !play.bBallInHand && play.bTossDone && play.ballsReplaced;
    if (!table_.rack.computersTurn()) {
        table_.stroke.setInitialStrikePower();
        // If the pause came with the cue ball in hand, awaitsStroke is false: the strike power is
        // reset, but meter, cue and guide are not brought back here.
        if (awaitsStroke && !table_.aim.spinSetOn) table_.stroke.showPowerMeter(true);
    }
    if (awaitsStroke && !play.aiPlaying) {
        table_.cue.toggleSelectedCue(true);
        table_.guide.showGuideWithType(table_.settings.guideType);
    }
    table_.aim.stopTurning();
}

void MatchFlow::quitToMainMenu(bool initLoginUI) {
    // This has to be asked before clearTable, which replaces play and with it bGameOver.
    // gameCompleteEvent has already saved the stats of a game that reached it.
    if (!table_.play.bGameOver) table_.stats.saveCommonStats();
    table_.settings.reloadSecondName();
    table_.setup.clearTable();
    // The table runs on until the menu has switched, and must not take its emptiness for the end of a stroke.
    table_.play.ballIsStanding = true;
    table_.sounds.setMusicVol(TableSettings::musicVolMultiplierMenu);
    table_.menu.switchScreen(LegacyMenu::kMainMenu);
    if (initLoginUI) InitLoginUI();
}

void MatchFlow::BackToLoginUI() {
    table_.indicators.stopHighlights();
    InitLoginUI();
}

void MatchFlow::BackToEnterLevel() {
    table_.series.levelInfo = nullptr;
    // False keeps the home screen from opening, as the level map is opened instead.
    quitToMainMenu(false);
    playMusic(&SoundConfig::UIBGM);
    table_.host.openLevelMap(table_.main);
}

}  // namespace match
