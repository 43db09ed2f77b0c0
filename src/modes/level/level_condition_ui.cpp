/*
 * Shows a level's number and goals for two seconds. The level is held by shared pointer, as its
 * texts are filled in later, when the view has been created.
 */
#include "modes/level/level_condition_ui.h"

#include <fmt/core.h>

#include "modes/level/level_tally.h"

namespace KV::Scripts::module::Game {

LevelConditionUI::LevelConditionUI(std::shared_ptr<const LevelInfo> level) : levelInfo(std::move(level)) {
    createUIAsync("GameUI", "LevelConditionUI", {this, &LevelConditionUI::OnUIComplete});
}

void LevelConditionUI::OnUIComplete() {
    constexpr double kShownFor = 2;
    // The timer starts once the view is ready, so loading takes nothing from the two seconds.
    doOnce(kShownFor, {this, &LevelConditionUI::dispose});

    const LevelInfo& level = *levelInfo;
    const bool forScore = isPlayedForScore(level);
    auto& view = mainView->at<engine::ui::Group>("view");
    view.setText(fmt::format("第 {} 关", level.LevelID));
    view.at("txt1").setText(goalText(level));
    view.at("txt2").setText(forScore ? "" : extraText(level, true));
    // Page 1 is for a level played for score, whose extra text is left blank above; page 0 is for
    // the others.
    mainView->controller("c1").setPage(forScore);
}

}  // namespace KV::Scripts::module::Game
