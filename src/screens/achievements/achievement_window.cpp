/*
 * Shows the star that an achievement has reached, and slides the title bar from the points before
 * it to the points with it. The player's record must already hold the new star and its points when
 * the layout completes, because both are read from there.
 */
#include "screens/achievements/achievement_window.h"

#include "engine/ui/gauge.h"
#include "engine/ui/image.h"
#include "framework/player/user_data.h"
#include "framework/sound/sound_manager.h"
#include "framework/tables/csv_loader.h"
#include "screens/achievements/progress.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr double kFillSeconds = 0.5;

}  // namespace

// The id is the row's key in the table, counted from kFirstId, unlike DetailUI's index from 0.
AchievementWindow::AchievementWindow(int achievementId, bool /*titleRose*/) : id(achievementId) {
    createUIAsync("AchievementUI", "AchievementWindow", {this, &AchievementWindow::OnUIComplete});
}

void AchievementWindow::OnUIComplete() {
    const AchievementCSV& row = CSVLoader::GetCSV<AchievementCSV>()[id];
    // The star list is indexed from 0, hence the subtraction; an id outside the list throws.
    const AchievementStar star(row, UserData::GetInstance().achievementStarList.at(id - AchievementCSV::kFirstId));
    mainView->at("name").setText(row.name);
    mainView->at("point").setText("成就积分:" + std::to_string(star.points));
    mainView->at<ui::Image>("loader").setPicture("Icon", star.picture);
    mainView->at("btn").onClick.add({this, &AchievementWindow::OnClose});
    showEffect("loader2", "FX_chengjiu");
    fillTitleBar(star.points);
}

void AchievementWindow::fillTitleBar(int pointsGained) {
    const TitleProgress progress = TitleProgress::current();
    auto& bar = mainView->at<ui::ProgressBar>("bar");
    // The points already include the gain, so it is taken off for the starting value. With 30
    // points of 40 after a gain of 10, the bar runs from 50 to 75 percent.
    bar.setValue(percentOf(progress.points - pointsGained, progress.title.integral));
    bar.tweenTo(percentOf(progress.points, progress.title.integral), kFillSeconds);

    mainView->at("barTxt").setText(progress.caption());
    mainView->at("barTxt").visible = false;
    // The caption gives the final points, so it stays hidden for as long as the bar is moving.
    doOnce(kFillSeconds, {this, [this] { mainView->at("barTxt").visible = true; }});

    if (progress.claimable()) EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_ACHIEVE, 1);
}

void AchievementWindow::OnClose() {
    playEffect(&SoundConfig::NorBtn);
    dispose();
}

}  // namespace KV::Scripts::module::Game
