/*
 * Lists the achievements and lets the player claim the title that their points have paid for. The
 * constructor only asks for the layout; OnUIComplete wires the buttons and fills the list once
 * mainView is there. List positions are not achievement indexes, so both the cells and the clicks
 * go through listData. CountExp redraws the title's part from a fresh TitleProgress, after loading
 * and after a claim, and tells the listeners whether a title can be claimed.
 */
#include "screens/achievements/achievement_ui.h"

#include <numeric>

#include "engine/ui/gauge.h"
#include "engine/ui/image.h"
#include "framework/player/exchanges.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/tables/csv_loader.h"
#include "screens/achievements/detail_ui.h"
#include "screens/achievements/progress.h"
#include "screens/achievements/reward_list.h"
#include "screens/achievements/see_award_ui.h"
#include "screens/gifts/get_gift_ui.h"

namespace KV::Scripts::module::Game {
using namespace engine;

AchievementUI::AchievementUI() {
    createUIAsync("AchievementUI", "AchievementUI", {this, &AchievementUI::OnUIComplete});
}

void AchievementUI::OnUIComplete() {
    mainView->at("backBtn").onClick.add({this, &AchievementUI::OnBack});
    mainView->at("seeBtn").onClick.add([] { openScreen<SeeAwardUI>(); });
    mainView->at("awardBtn").onClick.add({this, &AchievementUI::GetAward});

    const std::vector<int>& stars = UserData::GetInstance().achievementStarList;
    listData.resize(stars.size());
    std::iota(listData.begin(), listData.end(), 0);
    // Stable, so that each of the two groups stays in index order: stars of 0, 2, 0, 1 give the
    // order 1, 3, 0, 2.
    std::ranges::stable_partition(listData, [&](int index) { return stars[index] > 0; });

    auto& list = mainView->at<ui::List>("list");
    list.itemRenderer = {this, &AchievementUI::showAchievement};
    list.onItemClick.add({this, &AchievementUI::openDetail});
    list.setCount(int(listData.size()));
    CountExp();
}

void AchievementUI::showAchievement(int position, ui::Group& cell) {
    const int index = listData[position];
    const AchievementCSV& row = CSVLoader::GetCSV<AchievementCSV>()[AchievementCSV::kFirstId + index];
    const int counter = UserData::GetInstance().achievementList[index];
    // Worked out from the counter by stepping down from the top star. With thresholds of 10, 50
    // and 100, a counter of 60 fails the third and meets the second, so stars ends at 2. Below the
    // first threshold it ends at 0.
    int stars = AchievementStar::kMost;
    while (stars > 0 && counter < AchievementStar(row, stars).threshold) --stars;

    cell.at("name").setText(row.name);
    cell.controller("c1").setPage(stars);
    // Without a star the cell shows the first star's picture, while page 0 of "c1" still tells
    // that none is held.
    cell.at<ui::Image>("loader").setPicture("Icon", AchievementStar(row, std::max(stars, 1)).picture);
}

// The id is set after the screen is constructed, and DetailUI reads it only when its layout is
// complete.
void AchievementUI::openDetail(int position) { openScreen<DetailUI>().id = listData[position]; }

void AchievementUI::CountExp() {
    const TitleProgress progress = TitleProgress::current();
    CheckCanAward(progress);
    mainView->at("Type").setText(progress.title.name);
    mainView->at<ui::Image>("icon").setPicture("Icon", titlePicture(UserData::GetInstance().myAchiveLevel));
    mainView->at("barTxt").setText(progress.caption());
    mainView->at<ui::ProgressBar>("bar").setValue(percentOf(progress.points, progress.title.integral));

    // The last title has nothing further to claim, so its row gets an empty reward text.
    fillRewardList(mainView->at<ui::List>("giftList"), progress.last ? "" : progress.title.rewards);
    mainView->at("n30").visible = !progress.last;
    mainView->at("topTitle").visible = progress.last;
    // Also on reaching the last title, or the home screen would keep its red dot and the title before.
    EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_ACHIEVE, int(progress.claimable()));
}

void AchievementUI::CheckCanAward(const TitleProgress& progress) {
    mainView->at("awardBtn").visible = progress.claimable();
    mainView->at("hint").visible = !progress.last && !progress.claimable();
}

void AchievementUI::GetAward() {
    playEffect(&SoundConfig::Receive);
    UserData& user = UserData::GetInstance();
    // Taken before SetMyLevel, so that SetAchivementAwardData gets the level whose rewards were
    // paid, whatever the level is by then.
    const int level = user.myAchiveLevel;
    // The TitleProgress is a temporary, but its title is a reference to a table row, so it stays
    // good for as long as the row does.
    const DesignationCSV& title = TitleProgress::current().title;
    const std::string& rewards = title.rewards;
    // All that the title gives, and the claim with it, or none of it.
    if (!exchangeOrSay(UserData::changesOf(parseRewards(rewards), rewardFrom(rowName(title))), kCannotClaim)) return;
    showReceived(rewards);
    user.SetMyLevel();
    user.SetAchivementAwardData(level);
    // Reads the level and points anew and sends REFRESH_ACHIEVE again, with 1 if the points left
    // over already cover the title now held.
    CountExp();
}

void AchievementUI::OnBack() {
    playEffect(&SoundConfig::NorBtn);
    dispose();
}

}  // namespace KV::Scripts::module::Game
