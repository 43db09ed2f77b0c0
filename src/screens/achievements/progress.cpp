/*
 * Works out stars and title progress from the table rows and the player's record at each call, and
 * keeps nothing between calls.
 */
#include "screens/achievements/progress.h"

#include <fmt/core.h>

#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"

namespace KV::Scripts::module::Game {

// The leading zeros make star 0 valid and let stars count from 1; a star outside 0 to 3 throws.
AchievementStar::AchievementStar(const AchievementCSV& row, int star)
    : threshold(std::array{0, row.value1, row.value2, row.value3}.at(star)),
      points(std::array{0, row.integral1, row.integral2, row.integral3}.at(star)),
      picture(row.icon + std::to_string(star)) {}

TitleProgress TitleProgress::current() {
    const UserData& user = UserData::GetInstance();
    const auto& titles = CSVLoader::GetCSV<DesignationCSV>();
    // Starts from all points earned and takes off the cost of each title below the one held. With
    // 100 points at level 2, and earlier costs of 20 and 30, 50 remain.
    int points = user.achievementPoint;
    for (int level = 0; level < user.myAchiveLevel; ++level)
        points -= titles[DesignationCSV::kFirstId + level].integral;
    return {titles[DesignationCSV::kFirstId + user.myAchiveLevel], points, user.myAchiveLevel == titles.size() - 1};
}

std::string TitleProgress::caption() const { return fmt::format("{}/{}", points, title.integral); }

std::string titlePicture(int level) { return fmt::format("Level{}", level + 1); }

}  // namespace KV::Scripts::module::Game
