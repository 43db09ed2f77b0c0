/*
 * Lists the title table from level 0 up, each title with its rewards and its claim status. The
 * cells are drawn by a free function that reads the tables and the player's record itself, so the
 * renderer holds nothing of the screen.
 */
#include "screens/achievements/see_award_ui.h"

#include "engine/ui/image.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "screens/achievements/progress.h"
#include "screens/achievements/reward_list.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

void showTitle(int level, ui::Group& cell) {
    const DesignationCSV& title = CSVLoader::GetCSV<DesignationCSV>()[DesignationCSV::kFirstId + level];
    // Indexed by level, with 1 for claimed. The record needs an entry for each title shown, or
    // at() throws.
    const bool claimed = UserData::GetInstance().achievementAwardList.at(level) == 1;
    cell.at("msg").setText(title.name);
    cell.at<ui::Image>("loader").setPicture("Icon", titlePicture(level));
    cell.at("status").setText(claimed ? "已领取" : "未领取");
    // Page 1 is the claimed look, page 0 the other.
    cell.controller("claimed").setPage(claimed);
    fillRewardList(cell.at<ui::List>("list"), title.rewards);
    // A title without rewards shows "honour" in their place.
    cell.at("honour").visible = title.rewards.empty();
}

}  // namespace

SeeAwardUI::SeeAwardUI() {
    createUIAsync("AchievementUI", "SeeAwardUI", {this, &SeeAwardUI::OnUIComplete}, {.isDelay = true});
}

void SeeAwardUI::OnUIComplete() {
    for (const char* closer : {"bg", "view/closeBtn"}) mainView->at(closer).onClick.add({this, &SeeAwardUI::dispose});
    auto& list = mainView->at<ui::List>("view/list");
    list.itemRenderer = showTitle;
    list.setCount(CSVLoader::GetCSV<DesignationCSV>().size());
}

}  // namespace KV::Scripts::module::Game
