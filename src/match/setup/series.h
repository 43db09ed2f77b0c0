// A match: what is being played, and how its racks have gone.
#pragma once

#include <array>
#include <memory>

#include "framework/levels/level_info.h"
#include "match/match_types.h"

namespace match {

/// The choices last from one match to the next, so that a replay needs none of them again.
struct Series {
    static constexpr std::array racksToPlay{1, 3, 5};

    GAME_MODE gameMode = GAME_MODE::EIGHT_BALL;
    MODE_TYPE modeType = MODE_TYPE::SINGLE_PLAYER;
    AI_DIFFICULTY aiDifficulty = AI_DIFFICULTY::MEDIUM;
    int snookerRedsSelected = 3;
    /// An index into racksToPlay.
    int racksSelected = 0;
    /// Empty outside levels.
    std::shared_ptr<const KV::Scripts::module::Game::LevelInfo> levelInfo;

    int racksPlayed = 0;
    std::array<int, 2> playersRackWonArray{};
    /// Of the last rack.
    TURN gameWinner = PLAYER_1;

    /// A level is played alone, whatever is asked for; so it must follow setting the mode.
    void setModeType(MODE_TYPE type) { modeType = gameMode == GAME_MODE::Level ? MODE_TYPE::SOLO : type; }
    /// Time trial, matrix and practice, which have no opponent's turn.
    bool isSoloMode() const {
        using enum GAME_MODE;
        return gameMode == TIME_TRIAL || gameMode == MATRIX || gameMode == PRACTICE;
    }
    void setSnookerRedsCount(int count) { snookerRedsSelected = count; }

    /// Counts a rack; a player who has won most of them has won the match.
    void calculateRacks(TURN winner) {
        gameWinner = winner;
        ++racksPlayed;
        if (++playersRackWonArray[winner] > racksToPlay.at(racksSelected) / 2) racksPlayed = racksToPlay[racksSelected];
    }
    bool decided() const { return racksPlayed >= racksToPlay.at(racksSelected); }

    /// Only one rack of 8-ball against the computer pays gold and moves the ladder.
    bool isLadderMatch() const {
        const bool eightBall = gameMode == GAME_MODE::EIGHT_BALL || gameMode == GAME_MODE::UK_EIGHT_BALL;
        return eightBall && modeType == MODE_TYPE::SINGLE_PLAYER && racksSelected == 0;
    }
    bool isLevelOf(LevelType type) const { return levelInfo && levelInfo->LevelType == int(type); }
};

}  // namespace match
