// UserData: achievements, their points, and the titles that the points lead to.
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

/// Below the first threshold the stars stay as they were.
int starsFor(const AchievementCSV& row, int counter, int starsBefore) {
    if (counter >= row.value3) return 3;
    if (counter >= row.value2) return 2;
    return counter >= row.value1 ? 1 : starsBefore;
}

int pointsFor(const AchievementCSV& row, int stars) {
    return (stars >= 1 ? row.integral1 : 0) + (stars >= 2 ? row.integral2 : 0) + (stars >= 3 ? row.integral3 : 0);
}

}  // namespace

void UserData::loadAchievements() {
    const int achievements = CSVLoader::GetCSV<AchievementCSV>().size();
    achievementList = loadList(kCountersKey, achievements);
    achievementStarList = loadList(kStarsKey, achievements);
    const int titles = CSVLoader::GetCSV<DesignationCSV>().size();
    achievementAwardList = loadList(kClaimsKey, titles);
    myAchiveLevel = loadRowNumber(kTitleKey, 0, 0, titles - 1);
    comboWin = Prefs::get().getInt(kStreakKey);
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
    counter = totalNum != 0 ? totalNum : addSaturating(counter, num);
    SaveAchivementData();
    SaveAchievementStarList(id);
}

void UserData::SaveAchivementData() const { saveList(kCountersKey, achievementList); }

void UserData::SaveAchievementStarList(int id) {
    const AchievementCSV& row = CSVLoader::GetCSV<AchievementCSV>()[id];
    int& stars = achievementStarList.at(indexOf(id));
    const int starsBefore = stars;
    stars = starsFor(row, achievementList.at(indexOf(id)), starsBefore);
    saveList(kStarsKey, achievementStarList);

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
    saveList(kClaimsKey, achievementAwardList);
}

void UserData::SetMyLevel() {
    myAchiveLevel = addSaturating(myAchiveLevel, 1);
    Prefs::get().setInt(kTitleKey, myAchiveLevel);
}

void UserData::SetComboWin(bool reset) {
    comboWin = reset ? 0 : addSaturating(comboWin, 1);
    Prefs::get().setInt(kStreakKey, comboWin);
    int& longest = achievementList.at(indexOf(AchievementId::kWinStreak));
    longest = std::max(longest, comboWin);
    SaveAchivementData();
}

}  // namespace KV::Scripts::module::Game
