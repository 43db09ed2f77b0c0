/*
 * Works out the gold of a won level, shows it and pays it plain or raised by a video. showAwards
 * runs before recordResult and fills the amounts that both buttons use. OnBtn and OnAdBtn each
 * make a claim through the base class, whose shared flag lets only one of them pay.
 */
#include "modes/results/win_ui.h"

#include <fmt/core.h>

#include "framework/levels/level_static_data.h"
#include "framework/sound/sound_manager.h"
#include "modes/shared/ads.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr int kClaimedPage = 1;
/// Of "otherAward".
constexpr int kNotPaidPage = 2;

}  // namespace

WinUI::WinUI(const LevelInfo& levelInfo, mainScript& table, bool extraMet)
    : WonLevelResult(table),
      level_(LevelStaticData::get().levels->LevelArr.at(levelInfo.LevelID - 1)),
      otherComplete(extraMet) {
    createUIAsync("ResultUI", "WinUI", {this, &WinUI::OnUIComplete});
}

void WinUI::OnUIComplete() {
    listen("WinUIDispose", {this, &WinUI::OnDispose});
    playEffect(&SoundConfig::LevelWin);
    showEffect("view/FX_jiesuan_winner", "FX_jiesuan_winner").at("position/Star/star3").setActive(otherComplete);
    showAwards();
    view().at("btn").onClick.add({this, &WinUI::OnBtn});
    view().at("adBtn").onClick.add({this, &WinUI::OnAdBtn});
    // The extra condition decides both the third star of the effect and the count that is stored,
    // so the two agree.
    recordResult(otherComplete ? 3 : 2);
    showResultInterstitial("level_win");
}

void WinUI::showAwards() {
    // Each collectible adds a tenth, rounded down.
    constexpr std::int64_t kTenths = 10;
    // Multiplying before dividing loses only the last fraction: 55 gold with 3 collectibles gives
    // 55 * 13 / 10 = 71.
    award_ = std::int64_t(LevelStaticData::GetAwardGoldNum(level_.normalOutput)) *
             (kTenths + LevelStaticData::get().CollectNum) / kTenths;
    source_ = fmt::format("Levels.asset, level {}", level_.ID);
    view().at("award/gold").setText(std::to_string(award_));

    auto& other = view().at<ui::Group>("otherAward");
    if (otherComplete) otherAward_ = LevelStaticData::GetAwardGoldNum(level_.additionalOutput);
    other.at("gold").setText(otherComplete ? std::to_string(otherAward_) : "");
    // This page also serves a level whose condition was met but which lists no extra award.
    if (!otherComplete || level_.additionalOutput.empty()) other.controller("c1").setPage(kNotPaidPage);
    totalGold = award_ + otherAward_;
}

void WinUI::OnBtn() {
    playEffect(&SoundConfig::Receive);
    claimOf(totalGold, source_)();
    view().at("nextBtn").onClick.add([] { playEffect(&SoundConfig::NorBtn); });
}

void WinUI::OnAdBtn() {
    playEffect(&SoundConfig::Receive);
    // The level's own gold is doubled, and that for the extra condition paid once.
    const Action claim = claimOf(2 * totalGold - otherAward_, source_);
    offerVideo(kVideo, [claim, screen = Handle<WinUI>(this), doubled = 2 * award_, id = LevelID] {
        // The text changes only while the gold is unclaimed; otherwise a late answer would show a
        // doubled sum that the claim then declines to pay. The video is reported in either case.
        if (screen && !screen->isClaimed()) screen->view().at("award/gold").setText(std::to_string(doubled));
        reportVideo(id);
        claim();
    });
}

void WinUI::onClaimed() { view().controller("c1").setPage(kClaimedPage); }

void WinUI::showWaysOn() { playEffect(&SoundConfig::NorBtn); }

}  // namespace KV::Scripts::module::Game
