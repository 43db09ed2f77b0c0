// UserData: the campaign's stars, and the computer opponent's ladder.
#include <numeric>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "framework/player/saved_lists.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr const char* kStarsKey = "LevelData";
constexpr const char* kRungKey = "AILevel";
constexpr const char* kRungWinsKey = "AIWinCount";
constexpr int kNotWon = 0;

}  // namespace

void UserData::loadLevels() {
    const Prefs& prefs = Prefs::get();
    AILevel = loadRowNumber(kRungKey, 1, 1, CSVLoader::GetCSV<PVPAICSV>().size());
    AIWinCount = prefs.getInt(kRungWinsKey);

    const std::string text = prefs.getString(kStarsKey);
    logError("*****************Init User Data**********************");
    logError("{}", text);
    LevelData.clear();
    for (const std::string& chapter : split(text.empty() ? "0" : text, ';')) {
        const auto stars = parseNumbers(chapter);
        if (!stars) prefs.refuse(kStarsKey, "a list of stars");
        LevelData.push_back(*stars);
    }
    keepToTheChapters();
    level = newestLevel();
}

void UserData::keepToTheChapters() {
    // A chapter or level that the tables do not have, as a newer release may have saved, reads as locked. The store
    // keeps it until a win is saved.
    const auto& chapters = CSVLoader::GetCSV<ChapterCSV>();
    if (!chapters.empty() && std::ssize(LevelData) > chapters.size()) {
        logWarning("The saved \"{}\" has {} chapters, and there are {}: those beyond are locked", kStarsKey,
                   LevelData.size(), chapters.size());
        LevelData.resize(chapters.size());
    }
    for (int chapter = 0; chapter < std::ssize(LevelData) && chapter < chapters.size(); ++chapter) {
        const int levels = chapters[chapter + 1].chapterNumber;
        if (std::ssize(LevelData[chapter]) <= levels) continue;
        logWarning("The saved \"{}\" has {} levels in chapter {}, which has {}: those beyond are locked", kStarsKey,
                   LevelData[chapter].size(), chapter + 1, levels);
        LevelData[chapter].resize(levels);
    }
}

void UserData::ensureLevels() const {
    if (!Prefs::get().has(kStarsKey)) SaveLevelData();
}

int UserData::newestLevel() const {
    int unlocked = 0;
    for (const auto& chapter : LevelData) unlocked += int(chapter.size());
    return unlocked - 1;
}

void UserData::SetLevelData(int chapter, int levelInChapter, int stars) {
    const auto& chapters = CSVLoader::GetCSV<ChapterCSV>();
    const int chapterId = chapter + 1;
    LevelData.at(chapter).at(levelInChapter) = stars;
    if (levelInChapter + 1 >= chapters[chapterId].chapterNumber) {
        if (chapterId == std::ssize(LevelData) && chapterId < chapters.size()) LevelData.push_back({kNotWon});
    } else if (levelInChapter + 1 == std::ssize(LevelData[chapter])) {
        LevelData[chapter].push_back(kNotWon);
    }
    SaveLevelData();

    int total = 0;
    for (const auto& each : LevelData) total = std::accumulate(each.begin(), each.end(), total, addSaturating);
    SetAchivementData(AchievementId::kStars, 0, total);
}

void UserData::AddLevel() {
    const int before = std::exchange(level, newestLevel());
    Prefs::get().setInt("level", level);
    // Winning an old level again is no advance.
    if (level > before) SetAchivementData(AchievementId::kLevelsUnlocked, 1);
}

void UserData::SaveLevelData() const {
    std::vector<std::string> chapters;
    for (const auto& stars : LevelData) chapters.push_back(formatNumbers(stars));
    const std::string text = join(chapters, ";");
    logError("*****************Save User Data**********************");
    logError("{}", text);
    Prefs::get().setString(kStarsKey, text);
}

void UserData::SetPVPWinCount() {
    AIWinCount = addSaturating(AIWinCount, 1);
    logError("赢得了比赛..当前连胜次数{}", AIWinCount);
    const auto& ladder = CSVLoader::GetCSV<PVPAICSV>();
    if (AILevel < ladder.size() && AIWinCount >= ladder[AILevel].win) {
        ++AILevel;
        AIWinCount = 0;
        logError("升级了..{}", AILevel);
    }
    saveLadder();
}

void UserData::SetPVPLostCount() {
    if (AILevel > 1) {
        --AILevel;
        logError("降级了..{}", AILevel);
    }
    AIWinCount = 0;
    saveLadder();
}

void UserData::saveLadder() const {
    Prefs::get().setInt(kRungKey, AILevel);
    Prefs::get().setInt(kRungWinsKey, AIWinCount);
}

}  // namespace KV::Scripts::module::Game
