// UserData: achievements, their points, and the titles that the points lead to.
#include <fmt/core.h>

#include <algorithm>

#include "framework/levels/level_static_data.h"
#include "framework/player/saved_lists.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr const char* kCountersKey = "achievement";
constexpr const char* kStarsKey = "achievementStar";
constexpr const char* kClaimsKey = "achievementAward";
constexpr const char* kTitleKey = "myLevel";
constexpr const char* kStreakKey = "comboWin";

int indexOf(int id) { return id - AchievementCSV::kFirstId; }

/// Below the first threshold the stars stay as they were. A counter that fell, as the stars of all levels do after a
/// poorer replay, takes the stars that it reaches; one that did not fall never takes a star away, though a set may
/// have raised the thresholds since it was earned.
int starsFor(const AchievementCSV& row, int counter, int starsBefore, bool counterFell) {
    // Star by star, the last whose value the counter reaches, in whatever order a table gives the values.
    int reached = 0, star = 0;
    for (const int threshold : {row.value1, row.value2, row.value3}) {
        ++star;
        if (counter >= threshold) reached = star;
    }
    if (reached == 0) return starsBefore;
    return counterFell ? reached : std::max(reached, starsBefore);
}

int pointsFor(const AchievementCSV& row, int stars) {
    return (stars >= 1 ? row.integral1 : 0) + (stars >= 2 ? row.integral2 : 0) + (stars >= 3 ? row.integral3 : 0);
}

}  // namespace

void UserData::loadAchievements() {
    const int achievements = CSVLoader::GetCSV<AchievementCSV>().size();
    achievementList = loadRows(kCountersKey, achievements, "achievements of achievement.csv");
    for (int& counter : achievementList) counter = savedCount("counter of an achievement", counter);
    achievementStarList = loadRows(kStarsKey, achievements, "achievements of achievement.csv");
    for (int& stars : achievementStarList) stars = savedCount("stars of an achievement", stars, kMostStars);
    const int titles = CSVLoader::GetCSV<DesignationCSV>().size();
    achievementAwardList = loadRows(kClaimsKey, titles, "titles of designation.csv");
    // Only a claim writes it, and there is none to make at the last title.
    const int claimed = Prefs::get().getInt(kTitleKey);
    myAchiveLevel = std::clamp(claimed, 0, titles - 1);
    if (claimed < 0) logWarning("The saved \"{}\" is {}, and no title is claimed", kTitleKey, claimed);
    if (claimed >= titles)
        keptNotes_.push_back(fmt::format("{} titles claimed, where {} has {}", claimed, DesignationCSV::kFile, titles));
    comboWin = savedCount(kStreakKey, Prefs::get().getInt(kStreakKey));
    countAchievementPoints();
}

void UserData::countAchievementPoints() {
    achievementPoint = 0;
    for (const AchievementCSV& row : CSVLoader::GetCSV<AchievementCSV>()) {
        achievementPoint += pointsFor(row, achievementStarList.at(indexOf(row.ID)));
    }
}

void UserData::findAchievementLevel() {
    int needed = 0;
    for (const DesignationCSV& title : CSVLoader::GetCSV<DesignationCSV>()) {
        needed += title.integral;
        if (needed <= achievementPoint) achievementLevel = title.ID - DesignationCSV::kFirstId;
    }
}

void UserData::SetAchivementData(int id, int num, int totalNum) {
    int& counter = achievementList.at(indexOf(id));
    const int before = counter;
    const std::int64_t change = totalNum != 0 ? std::int64_t(totalNum) - counter : num;
    if (const auto after =
            changedCount(fmt::format("the counter of the achievement {}", id), counter, change, byPlay("play"))) {
        counter = *after;
        SaveAchivementData();
    }
    evaluateStars(id, counter < before);
}

void UserData::SaveAchivementData() const { saveRows(kCountersKey, achievementList); }

void UserData::SaveAchievementStarList(int id) { evaluateStars(id, false); }

void UserData::evaluateStars(int id, bool counterFell) {
    const AchievementCSV& row = CSVLoader::GetCSV<AchievementCSV>()[id];
    int& stars = achievementStarList.at(indexOf(id));
    const int starsBefore = stars;
    stars = starsFor(row, achievementList.at(indexOf(id)), starsBefore, counterFell);
    saveRows(kStarsKey, achievementStarList);

    findAchievementLevel();
    const int titleBefore = achievementLevel;
    countAchievementPoints();
    findAchievementLevel();

    // A poorer replay can cost stars, and that is nothing to celebrate.
    if (stars <= starsBefore) return;
    const bool titleRose = achievementLevel != titleBefore;
    if (row.isFinishLevel) {
        LevelStaticData::get().GetAchievementID = id;
        LevelStaticData::get().AchievementIsLevelUp = titleRose;
    } else {
        popups->openAchievement(id, titleRose);
    }
}

void UserData::SetAchivementAwardData(int titleIndex) {
    achievementAwardList.at(titleIndex) = 1;
    saveRows(kClaimsKey, achievementAwardList);
}

void UserData::SetMyLevel() {
    const int lastTitle = CSVLoader::GetCSV<DesignationCSV>().size() - 1;
    const auto after = changedCount("the titles claimed", myAchiveLevel, 1, byPlay("a title's claim"), lastTitle);
    if (!after) return;
    myAchiveLevel = *after;
    Prefs::get().setInt(kTitleKey, myAchiveLevel);
}

void UserData::SetComboWin(bool reset) {
    comboWin =
        changedCount(kStreakKey, comboWin, reset ? -std::int64_t(comboWin) : 1, byPlay("a match")).value_or(comboWin);
    Prefs::get().setInt(kStreakKey, comboWin);
    int& longest = achievementList.at(indexOf(AchievementId::kWinStreak));
    longest = std::max(longest, comboWin);
    SaveAchivementData();
}

}  // namespace KV::Scripts::module::Game
