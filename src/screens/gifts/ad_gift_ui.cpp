/*
 * Offers a random prize for a video, while the possible prizes scroll past. SeeAd hands the video
 * a callback that draws and pays through grantPrize, and then refreshes the count on the button if
 * the screen is still open. The parade is only for show: the prize is drawn by weight and has
 * nothing to do with where the list stands.
 */
#include "screens/gifts/ad_gift_ui.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "framework/player/exchanges.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "modes/shared/ads.h"
#include "modes/shared/reports.h"
#include "screens/gifts/get_gift_ui.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr const char* kPlacement = "home_mfzs";
/// How far the parade of prizes moves in a frame.
constexpr double kParadeStep = 1;

void grantPrize(const Table<RandomRewardCSV>& prizes) {
    // If the weights add up to less than the draw, there is no prize, and the gift is not used up
    // either.
    const RandomRewardCSV* prize = prizeFor(prizes, Random::get().between(1, RandomRewardCSV::kPercentInAll));
    if (!prize) return;
    reportAd(kPlacement);
    // The gift is used up with the prize, and only when the wallet takes the prize.
    UserData& user = UserData::GetInstance();
    const auto given = UserData::changesOf(parseRewards(prize->rewards), rewardFrom(rowName(*prize)));
    if (!allowsOrSay(given, kCannotClaim)) return;
    showReceived(prize->rewards);
    user.Exchange(given);
    user.SetAdGiftCount();
    // Sent only when the last gift has gone, not after each one.
    if (user.adGiftCount <= 0) EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_ADGIFT);
}

}  // namespace

const RandomRewardCSV* prizeFor(const Table<RandomRewardCSV>& prizes, int draw) {
    int reached = 0;
    for (const RandomRewardCSV& prize : prizes) {
        // A running sum splits the draws into bands. Weights of 50, 30 and 20 give the first prize
        // for 1 to 50, the second for 51 to 80 and the third for 81 to 100. A weight of 0 leaves
        // no band, so that prize is not drawn.
        reached += prize.weight;
        if (reached >= draw) return &prize;
    }
    return nullptr;
}

ADGiftUI::ADGiftUI() { createUIAsync("MainUI", "ADGiftUI", {this, &ADGiftUI::OnUIComplete}); }

void ADGiftUI::OnUIComplete() {
    // Comes first, because showGiftsLeft below reads the count that a new day may change.
    UserData::GetInstance().ResetStatusByDay();
    for (const char* closer : {"bg", "view/closeBtn"}) mainView->at(closer).onClick.add({this, &ADGiftUI::dispose});

    csvData = CSVLoader::GetCSV<RandomRewardCSV>();
    list = &mainView->at<ui::List>("view/list");
    list->itemRenderer = {this, &ADGiftUI::showPrize};
    list->setVirtual(/*looping=*/true);
    list->setCount(csvData.size());
    // One step a frame, so the parade's speed follows the frame rate.
    doFrame({this, [this] { list->setScrollPosition(list->scrollPosition() + kParadeStep); }});

    mainView->at("view/btn").onClick.add({this, &ADGiftUI::SeeAd});
    showGiftsLeft();
}

void ADGiftUI::showPrize(int index, ui::Group& cell) {
    // Cells count from 0, the table's keys from 1.
    const RandomRewardCSV& prize = csvData[index + 1];
    // The cell shows only the first reward of the prize, while grantPrize gives all of them. A
    // prize without rewards would throw here.
    const Reward reward = parseRewards(prize.rewards).at(0);
    cell.at<ui::Image>("loader").setPicture("Icon", std::to_string(reward.id));
    cell.at("txt").setText(std::to_string(reward.count));
    cell.controller("c1").setPage(prize.frame != 0);
}

void ADGiftUI::showGiftsLeft() {
    const int left = UserData::GetInstance().adGiftCount;
    mainView->at("view/btn/txt").setText(fmt::format("剩余{}次", left));
    mainView->at("view/btn").setEnabled(left > 0);
}

void ADGiftUI::SeeAd() {
    // The callback holds the prizes itself and the screen only by a handle, so the prize is still
    // paid if the screen has closed during the video.
    offerVideo(kPlacement, [screen = Handle<ADGiftUI>(this), prizes = csvData] {
        grantPrize(prizes);
        if (screen) screen->showGiftsLeft();
    });
}

void ADGiftUI::OnScrollView() {
    list->scrollTo(BeginIndex, /*animated=*/true);
    if (++BeginIndex >= list->count()) BeginIndex = 1;
}

}  // namespace KV::Scripts::module::Game
