/*
 * Keeps a player's totals and best scores in memory and mirrors them in the preferences. Loading,
 * saving and resetting all go through one list that pairs a field with its key. The record methods
 * store a field as soon as they change it, so loadSavedStats must run first, or counts would start
 * from 0 and overwrite the stored ones.
 */
#include "match/setup/table_stats.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/io/prefs.h"

namespace match {
using engine::Prefs;
namespace {

struct Counter {
    int TableStats::*value;
    const char* key;
    /// Where older versions kept it.
    const char* oldKey = nullptr;
};

// A field left out here would be neither loaded nor reset, and save would pass over it silently.
constexpr Counter kCounters[] = {
    {&TableStats::totalTimePlayed, "totalTimePlayed"},
    {&TableStats::totalGamesPlayedVsCPU, "totalGamesPlayedVsCPU", "totalGamesPlayed"},
    {&TableStats::totalGamesWonVsCPU, "totalGamesWonVsCPU", "totalGamesWonSinglePlayer"},
    {&TableStats::totalGamesPlayedVsHuman, "totalGamesPlayedVsHuman"},
    {&TableStats::totalGamesWonVsHuman, "totalGamesWonVsHuman"},
    {&TableStats::totalBallsPocketed, "totalBallsPocketed"},
    {&TableStats::ttBestScore, "ttBestScore"},
    {&TableStats::matrixBestScore, "matrixBestScore"},
};

}  // namespace

std::string TableStats::formatTime(int curTime) {
    if (curTime <= 0) return "- -";
    const auto part = [](int amount, const char* unit) { return amount ? fmt::format("{}{}", amount, unit) : ""; };
    // 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5.
    return part(curTime / 3600, "h ") + part(curTime / 60 % 60, "m ") + part(curTime % 60, "s");
}

void TableStats::loadSavedStats() {
    Prefs& prefs = Prefs::get();
    for (const Counter& counter : kCounters) {
        if (counter.oldKey && prefs.has(counter.oldKey)) {
            prefs.setInt(counter.key, prefs.getInt(counter.oldKey));
            // Without this the old value would replace the newer count at every load.
            prefs.remove(counter.oldKey);
        }
        this->*counter.value = prefs.getInt(counter.key);
    }
}

void TableStats::save(int TableStats::*counter) const {
    for (const Counter& each : kCounters) {
        if (each.value == counter) Prefs::get().setInt(each.key, this->*counter);
    }
}

void TableStats::saveCommonStats() {
    const int now = int(engine::Clock::get().gameTime());
    // With 100 already saved and a game time of 130.7, now is 130 and 30 is added; the fraction is
    // left for a later call.
    totalTimePlayed += now - std::exchange(timeAlreadySaved, now);
    save(&TableStats::totalTimePlayed);
    save(&TableStats::totalBallsPocketed);
}

void TableStats::recordGame(MODE_TYPE type, bool firstPlayerWon) {
    if (type == MODE_TYPE::SOLO) return;
    const auto count = [this](int TableStats::*counter) {
        ++(this->*counter);
        save(counter);
    };
    const bool computer = type == MODE_TYPE::SINGLE_PLAYER;
    count(computer ? &TableStats::totalGamesPlayedVsCPU : &TableStats::totalGamesPlayedVsHuman);
    if (firstPlayerWon) count(computer ? &TableStats::totalGamesWonVsCPU : &TableStats::totalGamesWonVsHuman);
}

bool TableStats::recordScore(GAME_MODE mode, int score) {
    const auto best = mode == GAME_MODE::MATRIX ? &TableStats::matrixBestScore : &TableStats::ttBestScore;
    // Equalling the best does not count as a new one.
    if (score <= this->*best) return false;
    this->*best = score;
    save(best);
    return true;
}

void TableStats::callbackResetStats() {
    for (const Counter& counter : kCounters) {
        this->*counter.value = 0;
        save(counter.value);
    }
}

void TableStats::callbackResetGame() {
    // The wipe comes first, so that the zeros written next stay in the store.
    Prefs::get().removeAll();
    callbackResetStats();
}

}  // namespace match
