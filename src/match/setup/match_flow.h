// The course of a match around its strokes: the toss, the end, the pause and the ways out.
#pragma once

#include "engine/core/callback.h"
#include "framework/screen/base_sprite.h"
#include "match/match_types.h"
#include "match/table_part.h"

namespace match {

class MatchFlow : public TablePart {
public:
    using TablePart::TablePart;

    /// Once, when the scene is bound: loads the settings, clears the table and opens the home screen.
    void startUp();
    void reset();

    /// The balls are racked: opens the display and waits for the toss.
    void beginRack();
    /// Shows one of the display's picture messages; what waits for a message goes on when it ends.
    void showPicture(int message);
    /// When play began, in whole seconds of game time.
    int ttGameStartTime = 0;

    void endRack(TURN winner);
    /// Ends the game; the legacy result follows at once, or after the message that is showing.
    void scheduleGameOverWithNotif();
    void LevelGameOver();
    void OnReLive();

    void pauseGameFunction();
    void pauseUnpauseGame();

    void quitToMainMenu(bool initLoginUI);
    void BackToLoginUI();
    void BackToEnterLevel();
    void closeDisplay();

private:
    void InitGameUI();
    void InitLoginUI();
    void doToss();
    void onNotificationComplete();
    void gameStartAfterToss();
    /// Ends play, and takes away all that a human plays with.
    void stopPlay();
    void openVersusResult();
    void gameCompleteEvent();
    /// To the online high scores, under the first player's name.
    void submitGamesWon();
    void playGameWinSoundInvoke();

    engine::Handle<BaseSprite> loginui;
    engine::Action scheduledFunctionAfterNotif;
};

}  // namespace match
