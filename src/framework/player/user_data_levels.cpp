// UserData: the campaign's stars, and the computer opponent's ladder.
#include <fmt/core.h>

#include <algorithm>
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
    // A rung past the ladder's top plays at the top, and stays saved until play moves it.
    const int rungs = CSVLoader::GetCSV<PVPAICSV>().size();
    const int rung = prefs.has(kRungKey) ? prefs.getInt(kRungKey) : 1;
    AILevel = std::clamp(rung, 1, rungs);
    if (rung < 1) logWarning("The saved \"{}\" is {}, and the ladder starts at 1", kRungKey, rung);
    keptRung_ = rung > rungs ? std::optional(rung) : std::nullopt;
    if (keptRung_) keptNotes_.push_back(fmt::format("the rung {}, past the {} of {}", rung, rungs, PVPAICSV::kFile));
    AIWinCount = savedCount(kRungWinsKey, prefs.getInt(kRungWinsKey));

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
    // A chapter or level that the tables do not have, as other content may have saved, is kept apart and plays as
    // locked; SaveLevelData writes it back where it was.
    const auto& chapters = CSVLoader::GetCSV<ChapterCSV>();
    keptChapters_.clear();
    if (std::ssize(LevelData) > chapters.size()) {
        keptChapters_.assign(LevelData.begin() + chapters.size(), LevelData.end());
        LevelData.resize(chapters.size());
        keptNotes_.push_back(
            fmt::format("chapter {} on, past the {} of {}", chapters.size() + 1, chapters.size(), ChapterCSV::kFile));
    }
    keptLevels_.assign(LevelData.size(), {});
    for (int chapter = 0; chapter < std::ssize(LevelData); ++chapter) {
        std::vector<int>& stars = LevelData[chapter];
        for (int& won : stars) won = savedCount("stars of a level", won, kMostStars);
        const int levels = chapters[chapter + 1].chapterNumber;
        if (std::ssize(stars) <= levels) continue;
        keptLevels_[chapter].assign(stars.begin() + levels, stars.end());
        stars.resize(levels);
        keptNotes_.push_back(fmt::format("level {} on of chapter {}, past its {}", levels + 1, chapter + 1, levels));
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
    int& won = LevelData.at(chapter).at(levelInChapter);
    won = changedCount(fmt::format("the stars of level {} of chapter {}", levelInChapter + 1, chapterId), won,
                       std::int64_t(stars) - won, byPlay("a won level"), kMostStars)
              .value_or(won);
    if (levelInChapter + 1 >= chapters[chapterId].chapterNumber) {
        if (chapterId == std::ssize(LevelData) && chapterId < chapters.size()) LevelData.push_back({kNotWon});
    } else if (levelInChapter + 1 == std::ssize(LevelData[chapter])) {
        LevelData[chapter].push_back(kNotWon);
    }
    SaveLevelData();

    int total = 0;
    for (const auto& each : LevelData) total = std::accumulate(each.begin(), each.end(), total);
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
    for (size_t chapter = 0; chapter < LevelData.size(); ++chapter) {
        std::vector<int> stars = LevelData[chapter];
        if (chapter < keptLevels_.size())
            stars.insert(stars.end(), keptLevels_[chapter].begin(), keptLevels_[chapter].end());
        chapters.push_back(formatNumbers(stars));
    }
    for (const auto& stars : keptChapters_) chapters.push_back(formatNumbers(stars));
    const std::string text = join(chapters, ";");
    logError("*****************Save User Data**********************");
    logError("{}", text);
    Prefs::get().setString(kStarsKey, text);
}

void UserData::SetPVPWinCount() {
    AIWinCount = changedCount(kRungWinsKey, AIWinCount, 1, byPlay("a won match")).value_or(AIWinCount);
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
        keptRung_.reset();
        logError("降级了..{}", AILevel);
    }
    AIWinCount = 0;
    saveLadder();
}

void UserData::saveLadder() const {
    Prefs::get().setInt(kRungKey, keptRung_.value_or(AILevel));
    Prefs::get().setInt(kRungWinsKey, AIWinCount);
}

}  // namespace KV::Scripts::module::Game
