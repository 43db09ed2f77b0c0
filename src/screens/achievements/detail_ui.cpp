/*
 * Fills one card for each star of an achievement, with its picture, points, condition and the
 * player's progress towards it. The opener sets id after construction, so id is read in
 * OnUIComplete and not in the constructor.
 */
#include "screens/achievements/detail_ui.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/ui/gauge.h"
#include "engine/ui/image.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "screens/achievements/progress.h"

namespace KV::Scripts::module::Game {
using namespace engine;

DetailUI::DetailUI() { createUIAsync("AchievementUI", "DetailUI", {this, &DetailUI::OnUIComplete}, {.isDelay = true}); }

void DetailUI::OnUIComplete() {
    mainView->at("bg").onClick.add({this, &DetailUI::dispose});

    const AchievementCSV& row = CSVLoader::GetCSV<AchievementCSV>()[AchievementCSV::kFirstId + id];
    const int counter = UserData::GetInstance().achievementList.at(id);
    // The layout must have a card for each level, from "view/level1" to "view/level3".
    for (int level = 1; level <= AchievementStar::kMost; ++level) {
        const AchievementStar star(row, level);
        auto& card = mainView->at<ui::Group>(fmt::format("view/level{}", level));
        card.at<ui::Image>("loader").setPicture("Icon", star.picture);
        card.at("name").setText(row.name);
        card.at("point").setText(fmt::format("成就积分：{}", star.points));
        // The description is shared by the three stars, and "{0}" in it stands for the star's own
        // threshold.
        card.at("msg").setText(replaceAll(row.describe, "{0}", std::to_string(star.threshold)));
        // The counter is not cut off at the threshold: 60 against 50 reads "60/50" and gives the
        // bar 120 percent.
        card.at("num").setText(fmt::format("{}/{}", counter, star.threshold));
        card.at<ui::ProgressBar>("bar").setValue(percentOf(counter, star.threshold));
        card.at("done").visible = counter >= star.threshold;
    }
}

}  // namespace KV::Scripts::module::Game
