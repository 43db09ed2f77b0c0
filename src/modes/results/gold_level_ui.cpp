/*
 * Runs the prize wheel after a gold level and pays out the score times the multiplier. A spin
 * starts from the free button or after a video, BeginScrollList draws the result at once, and
 * stopWheel makes it count when the timer ends. The score stays in LevelStaticData and the
 * multiplier in scale, and both the amount shown and the amount paid are worked out from these
 * two. The page of "c1" tells how far the player has come.
 */
#include "modes/results/gold_level_ui.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/levels/level_static_data.h"
#include "framework/sound/sound_manager.h"
#include "framework/tables/csv_loader.h"
#include "modes/shared/ads.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

// Numbered as the layout has them, not in order of play, which goes from kBeforeSpin through
// kFirstSpin and kSpun to kClaimed.
enum Page { kBeforeSpin, kSpun, kFirstSpin, kClaimed };
/// The pages of a cell's "reach", and of "wheel".
enum Reach { kWithinReach, kOutOfReach };
enum Wheel { kStill, kTurning };

/// The wheel runs from X1 to X9; a free spin gives the first few, and a video the rest.
constexpr int kBestMultiplier = 9, kBestFreeMultiplier = 3;

void OnListScroll() { playEffect(&SoundConfig::Slots); }

}  // namespace

GoldPayout goldForScore(std::int64_t score) {
    constexpr std::int64_t kPointsPerStep = 100;
    // Part steps are dropped: 250 points make 2 steps.
    const std::int64_t steps = score / kPointsPerStep;
    for (const CoinLevelCSV& row : CSVLoader::GetCSV<CoinLevelCSV>()) {
        // A row covers down up to but not including up, so a boundary value belongs to the higher
        // row.
        if (steps < row.down || steps >= row.up) continue;
        return {payoutAt(row, steps), rowName(row)};
    }
    // No row covers the score, so the payout is empty.
    return {};
}

GoldLevelUI::GoldLevelUI(mainScript& table) : WonLevelResult(table) {
    createUIAsync("ResultUI", "GoldLevelUI", {this, &GoldLevelUI::OnUIComplete});
}

void GoldLevelUI::OnUIComplete() {
    constexpr int kStars = 3;
    listen("GoldWinUIDispose", {this, &GoldLevelUI::OnDispose});
    list().setVirtual(true);
    list().itemRenderer = {this, &GoldLevelUI::MyListItemRender};
    showReach(1, kBestFreeMultiplier);
    showScore(LevelStaticData::get().GoldPoint);

    view().at("getBtn").onClick.add({this, &GoldLevelUI::OnGetGift});
    view().at("adBtn").onClick.add({this, &GoldLevelUI::OnShowAd});
    view().at("btn").onClick.add({this, &GoldLevelUI::OnNextLevel});
    // A gold level is recorded with full stars whatever the score.
    recordResult(kStars);
}

void GoldLevelUI::showScore(int score) {
    view().at("point").setText(std::to_string(score));
    view().at("worth").setText(
        std::to_string(goldForScore(std::int64_t(scale) * LevelStaticData::get().GoldPoint).gold));
}

void GoldLevelUI::MyListItemRender(int index, ui::Group& cell) {
    const int multiplier = index + 1;
    cell.at("txt").setText(fmt::format("X{}", multiplier));
    cell.controller("reach").setPage(multiplier >= least_ && multiplier <= most_ ? kWithinReach : kOutOfReach);
}

void GoldLevelUI::showReach(int least, int most) {
    least_ = least;
    most_ = most;
    // The count is the same nine each time; setting it again has the cells drawn with the new
    // bounds, which must be stored first.
    list().setCount(kBestMultiplier);
}

void GoldLevelUI::holdButtons() {
    for (const char* button : {"btn", "getBtn", "adBtn"}) view().at(button).setEnabled(false);
}

void GoldLevelUI::OnGetGift() { BeginScrollList(1, kBestFreeMultiplier); }

void GoldLevelUI::OnShowAd() {
    // The level's id is copied, so the video is reported even when the screen has gone. A prize
    // already claimed gets no further spin.
    offerVideo(kVideo, [screen = Handle<GoldLevelUI>(this), id = LevelID] {
        reportVideo(id);
        if (!screen || screen->isClaimed()) return;
        screen->withdrawVideo();
        screen->BeginScrollList(kBestFreeMultiplier + 1, kBestMultiplier);
    });
}

void GoldLevelUI::BeginScrollList(int least, int most) {
    constexpr double kWhirlEvery = 0.2, kSpinTime = 1.2;
    constexpr int kWhirls = 5;
    OnListScroll();
    if (view().controller("c1").page() == kBeforeSpin) view().controller("c1").setPage(kFirstSpin);
    // A claim button still due from the first spin must not appear while the wheel turns.
    clearTimer({this, &GoldLevelUI::showClaimButton});
    holdButtons();
    showReach(least, most);
    view().controller("wheel").setPage(kTurning);

    whirl();
    // One whirl at once and five more 0.2 seconds apart end at 1.0, before the wheel stops at 1.2.
    doNum(kWhirlEvery, kWhirls, {this, &GoldLevelUI::whirl});
    // A video that ends during a spin starts it over, so that only the video's multiplier lands.
    drawn_ = Random::get().between(least, most);
    doOnce(kSpinTime, {this, &GoldLevelUI::stopWheel});
}

void GoldLevelUI::whirl() {
    constexpr int kItemsPerWhirl = 6;
    // Jumps back to the start without animation, so that each whirl runs the same way.
    list().scrollTo(0, false, true);
    list().scrollTo(kItemsPerWhirl, true, true);
}

void GoldLevelUI::stopWheel() {
    constexpr double kTimeToConsiderVideo = 3;
    // Until now the old multiplier was in force; the drawn one counts from here.
    scale = drawn_;
    showScore(LevelStaticData::get().GoldPoint * scale);
    // The pointer is at the middle of three cells, so the one before the multiplier's comes first.
    list().scrollTo(0, false, true);
    // Cells count from 0, so X5 is cell 4 and the list scrolls to 3. X1 wraps: 1 - 2 + 9 gives 8,
    // the cell of X9.
    list().scrollTo((scale - 2 + kBestMultiplier) % kBestMultiplier, true, true);
    view().transition("landed").play();

    // Has to be read before the page moves on to kSpun.
    const bool first = view().controller("c1").page() == kFirstSpin;
    view().controller("c1").setPage(kSpun);
    view().controller("wheel").setPage(kStill);
    for (const char* button : {"getBtn", "adBtn"}) view().at(button).setEnabled(true);
    // After the first spin the claim button waits 3 seconds; after a later one it comes at once
    // and the video is withdrawn.
    if (first) return doOnce(kTimeToConsiderVideo, {this, &GoldLevelUI::showClaimButton});
    withdrawVideo();
    showClaimButton();
}

void GoldLevelUI::OnNextLevel() {
    // Worked out again from score and multiplier, widened before multiplying, rather than read
    // back from the text on screen.
    const GoldPayout payout = goldForScore(std::int64_t(scale) * LevelStaticData::get().GoldPoint);
    playEffect(&SoundConfig::Receive);
    claimOf(payout.gold, payout.band)();
    logInfo("获得金币{}", payout.gold);
}

void GoldLevelUI::onClaimed() { view().at("getBtn").visible = false; }

void GoldLevelUI::showWaysOn() { view().controller("c1").setPage(kClaimed); }

}  // namespace KV::Scripts::module::Game
