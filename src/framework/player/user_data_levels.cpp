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
// Marks a level that is open but not won. A level that is not open has no entry at all.
constexpr int kNotWon = 0;

}  // namespace

int LevelPlace::index() const {
    const auto& chapters = CSVLoader::GetCSV<ChapterCSV>();
    int earlier = 0;
    // The table's ids start at 1. For chapter 2 and place 3, after chapters of 10 and 12 levels,
    // the index is 10 + 12 + 3 = 25.
    for (int each = 1; each <= chapter; ++each) earlier += chapters[each].chapterNumber;
    return earlier + inChapter;
}

void UserData::loadLevels() {
    const Prefs& prefs = Prefs::get();
    // A rung past the ladder's top plays at the top, and stays saved until play moves it.
    const int rungs = CSVLoader::GetCSV<PVPAICSV>().size();
    savedRung_ = prefs.has(kRungKey) ? prefs.getInt(kRungKey) : 1;
    AILevel = std::clamp(savedRung_, 1, rungs);
    if (savedRung_ < 1) logWarning("The saved \"{}\" is {}, and the ladder starts at 1", kRungKey, savedRung_);
    if (savedRung_ > rungs)
        keptNotes_.push_back(fmt::format("the rung {}, past the {} of {}", savedRung_, rungs, PVPAICSV::kFile));
    AIWinCount = savedCount(kRungWinsKey, prefs.getInt(kRungWinsKey));

    const std::string text = prefs.getString(kStarsKey);
    logError("*****************Init User Data**********************");
    logError("{}", text);
    savedLevels_.clear();
    // An empty text is read as "0", which is one chapter with its first level open.
    for (const std::string& chapter : split(text.empty() ? "0" : text, ';')) {
        const auto stars = parseNumbers(chapter);
        if (!stars) prefs.refuse(kStarsKey, "a list of stars");
        savedLevels_.push_back(*stars);
    }
    noteWhatTheChaptersLeaveOut();
    readLevels();
    // nextLevel searches LevelData, so readLevels has to run before it.
    level = nextLevel().index();
}

void UserData::noteWhatTheChaptersLeaveOut() {
    const auto& chapters = CSVLoader::GetCSV<ChapterCSV>();
    for (int chapter = 0; chapter < std::min<int>(std::ssize(savedLevels_), chapters.size()); ++chapter) {
        const std::vector<int>& stars = savedLevels_[chapter];
        for (int i = 0; i < std::ssize(stars); ++i) {
            // The result is dropped on purpose: the saved number stays as it is, and readLevels
            // does the clamping for play.
            if (stars[i] < kNotWon || stars[i] > kMostStars)
                savedCount(fmt::format("stars of level {} of chapter {}", i + 1, chapter + 1), stars[i], kMostStars);
        }
        const int levels = chapters[chapter + 1].chapterNumber;
        if (std::ssize(stars) > levels)
            keptNotes_.push_back(
                fmt::format("level {} on of chapter {}, past its {}", levels + 1, chapter + 1, levels));
    }
    if (std::ssize(savedLevels_) > chapters.size())
        keptNotes_.push_back(
            fmt::format("chapter {} on, past the {} of {}", chapters.size() + 1, chapters.size(), ChapterCSV::kFile));
}

// Works in two passes: the first copies the saved stars, cut to the table's chapters and levels,
// and the second adds the levels that those stars open. The additions reach savedLevels_ only
// through keepWhatIsOpen.
void UserData::readLevels() {
    // Whatever shape of chapters the stars were saved under, a won level opens the one after it, and a chapter won
    // whole opens the next, so that no set that comes and goes can shut the campaign.
    const auto& chapters = CSVLoader::GetCSV<ChapterCSV>();
    LevelData.clear();
    for (int chapter = 0; chapter < std::min<int>(std::ssize(savedLevels_), chapters.size()); ++chapter) {
        const std::vector<int>& saved = savedLevels_[chapter];
        const int levels = std::min<int>(std::ssize(saved), chapters[chapter + 1].chapterNumber);
        std::vector<int>& stars = LevelData.emplace_back();
        for (int i = 0; i < levels; ++i) stars.push_back(std::clamp(saved[i], kNotWon, kMostStars));
    }
    if (LevelData.empty()) LevelData.emplace_back();
    if (LevelData.front().empty()) LevelData.front().push_back(kNotWon);
    // LevelData can grow inside this loop, so its size is read on each turn and a chapter just
    // opened is examined as well.
    for (int chapter = 0; chapter < std::ssize(LevelData); ++chapter) {
        std::vector<int>& stars = LevelData[chapter];
        const int levels = chapters[chapter + 1].chapterNumber;
        // Only the last entry decides. In a chapter of 5 levels, {3, 2} becomes {3, 2, 0}, while
        // {3, 0} stays as it is.
        if (!stars.empty() && stars.back() != kNotWon && std::ssize(stars) < levels) stars.push_back(kNotWon);
        const bool allWon = std::ssize(stars) == levels && std::ranges::count(stars, kNotWon) == 0;
        if (!allWon || chapter + 1 >= chapters.size()) continue;
        // Growing LevelData may move its chapters, so the reference `stars` must not be used after
        // this.
        if (chapter + 1 == std::ssize(LevelData)) LevelData.emplace_back();
        if (LevelData[chapter + 1].empty()) LevelData[chapter + 1].push_back(kNotWon);
    }
}

// Only lengthens the saved lists: a saved {3} with {3, 0} open becomes {3, 0}. Numbers already
// saved are left alone, even where play reads them clamped.
void UserData::keepWhatIsOpen() {
    for (int chapter = 0; chapter < std::ssize(LevelData); ++chapter) {
        if (chapter == std::ssize(savedLevels_)) savedLevels_.emplace_back();
        std::vector<int>& saved = savedLevels_[chapter];
        const std::vector<int>& open = LevelData[chapter];
        if (saved.size() < open.size()) saved.insert(saved.end(), open.begin() + std::ssize(saved), open.end());
    }
}

void UserData::ensureLevels() const {
    if (!Prefs::get().has(kStarsKey)) SaveLevelData();
}

LevelPlace UserData::nextLevel() const {
    for (int chapter = 0; chapter < std::ssize(LevelData); ++chapter) {
        const auto unwon = std::ranges::find(LevelData[chapter], kNotWon);
        if (unwon != LevelData[chapter].end()) return {chapter, int(unwon - LevelData[chapter].begin())};
    }
    // Reached when no entry is 0. With chapters of 3 and 2 levels, all won, this gives chapter 1,
    // place 1.
    return {int(LevelData.size()) - 1, int(LevelData.back().size()) - 1};
}

void UserData::SetLevelData(int chapter, int levelInChapter, int stars) {
    // A level that is not open has no entry, so at() throws before anything is changed.
    int& won = LevelData.at(chapter).at(levelInChapter);
    // The new stars replace the old ones even when they are fewer: 1 star after an earlier 3 is a
    // change of -2. If the change is refused, the old stars stay.
    won = changedCount(fmt::format("the stars of level {} of chapter {}", levelInChapter + 1, chapter + 1), won,
                       std::int64_t(stars) - won, byPlay("a won level"), kMostStars)
              .value_or(won);
    // The save takes the stars and what they open, and keeps all else as it was.
    keepWhatIsOpen();
    // This entry may exist only because of the keepWhatIsOpen call above, since loading opens
    // levels in LevelData alone.
    savedLevels_[chapter][levelInChapter] = won;
    // Rebuilds LevelData, so the reference `won` is no longer valid from here on. The call after
    // it stores what the win has opened.
    readLevels();
    keepWhatIsOpen();
    SaveLevelData();

    int total = 0;
    for (const auto& each : LevelData) total = std::accumulate(each.begin(), each.end(), total);
    // The sum is passed as the new value, not as an addition, so replays are not counted twice and
    // the counter can fall.
    SetAchivementData(AchievementId::kStars, 0, total);
}

void UserData::AddLevel() {
    // Reads the stars as they stand, so a win has to be stored through SetLevelData first. An
    // advance over several levels at once still counts as one for the achievement below.
    const int before = std::exchange(level, nextLevel().index());
    Prefs::get().setInt("level", level);
    // Winning an old level again is no advance.
    if (level > before) SetAchivementData(AchievementId::kLevelsUnlocked, 1);
}

void UserData::SaveLevelData() const {
    std::vector<std::string> chapters;
    for (const auto& stars : savedLevels_) chapters.push_back(formatNumbers(stars));
    const std::string text = join(chapters, ";");
    logError("*****************Save User Data**********************");
    logError("{}", text);
    Prefs::get().setString(kStarsKey, text);
}

void UserData::SetPVPWinCount() {
    AIWinCount = changedCount(kRungWinsKey, AIWinCount, 1, byPlay("a won match")).value_or(AIWinCount);
    logError("赢得了比赛..当前连胜次数{}", AIWinCount);
    const auto& ladder = CSVLoader::GetCSV<PVPAICSV>();
    // If the row asks for 3 wins, the third moves the player up and the count restarts at 0. On
    // the top rung there is no climb, and the wins go on counting.
    if (AILevel < ladder.size() && AIWinCount >= ladder[AILevel].win) {
        // The climb starts from the rung in play: a saved -2 plays as 1, so 2 is stored.
        savedRung_ = ++AILevel;
        AIWinCount = 0;
        logError("升级了..{}", AILevel);
    }
    saveLadder();
}

void UserData::SetPVPLostCount() {
    // From the rung as saved, which may lie past the top of the ladder in use.
    if (savedRung_ > 1) {
        --savedRung_;
        logError("降级了..{}", savedRung_);
    }
    // With 10 rungs, a saved 12 drops to 11 and still plays as 10. On rung 1 a loss only clears
    // the wins.
    AILevel = std::clamp(savedRung_, 1, CSVLoader::GetCSV<PVPAICSV>().size());
    AIWinCount = 0;
    saveLadder();
}

void UserData::saveLadder() const {
    // Storing AILevel here instead would lower a rung saved above the ladder's top, even after a
    // win.
    Prefs::get().setInt(kRungKey, savedRung_);
    Prefs::get().setInt(kRungWinsKey, AIWinCount);
}

}  // namespace KV::Scripts::module::Game
