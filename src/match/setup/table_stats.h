// The statistics of the legacy game.
#pragma once

#include <cstdint>
#include <string>

#include "match/match_types.h"

namespace match {

struct TableStats {
    /// Seconds of game time.
    int totalTimePlayed = 0;
    int totalGamesPlayedVsCPU = 0;
    int totalGamesWonVsCPU = 0;
    int totalGamesPlayedVsHuman = 0;
    int totalGamesWonVsHuman = 0;
    int totalBallsPocketed = 0;
    int ttBestScore = 0;
    int matrixBestScore = 0;

    std::string totalTimeFormated() const { return formatTime(totalTimePlayed); }
    /// Against the computer and against people: the player's score on the online list.
    int gamesWon() const { return totalGamesWonVsCPU + totalGamesWonVsHuman; }
    /// "1h 2m 5s", without the parts that are 0.
    static std::string formatTime(int curTime);

    void loadSavedStats();
    /// Adds the time played since the last call, and stores it with the balls pocketed.
    void saveCommonStats();
    /// Both store what they change. `recordScore` is true for a new best.
    void recordGame(MODE_TYPE type, bool firstPlayerWon);
    bool recordScore(GAME_MODE mode, int score);

    void callbackResetStats();
    /// Empties the whole store, the player's record included; what is in memory stays until the next start.
    void callbackResetGame();

    // Hooks for a platform's leaderboards and achievements; the game uses none.
    void gameCenterInit() {}
    void gcSubmitScore(std::int64_t /*score*/, int /*boardId*/) {}
    void gcSubmitAchievement(int /*achievementID*/, double /*progressVal*/) {}
    void submitAchievements() {}

private:
    void save(int TableStats::*counter) const;

    int timeAlreadySaved = 0;
};

}  // namespace match
