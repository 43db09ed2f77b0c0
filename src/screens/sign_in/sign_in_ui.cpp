/*
 * Runs the panel around a week that the derived constructor passes to open. Once the view has
 * loaded, OnUIComplete wires the controls and calls Refresh, which redraws the panel from the
 * week's state. Refresh is also the callback of ReceiveItem, so a claim changes the week first and
 * the panel after. curReward links the steps: showDay sets it, highlightToday puts an effect in
 * it, and the next Refresh plays its claim animation.
 */
#include "screens/sign_in/sign_in_ui.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/holder.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "framework/resources/res_manager.h"
#include "framework/sound/sound_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// The pages of "lastDay".
enum LastDay { kAhead, kDue, kClaimed };

}  // namespace

void SignInUI::open(const std::string& component, SignInVo& state) {
    // Keeps a handle, not a copy, and OnUIComplete reads it later, so the state must outlive the
    // loading. Both panels hold it as a member.
    week = &state;
    createUIAsync("CirculateSignUI", component, {this, &SignInUI::OnUIComplete});
}

void SignInUI::OnUIComplete() {
    mainView->transition("t0").play({this, &SignInUI::highlightToday});

    auto& panel = mainView->at<ui::Group>("mainView");
    receiveBtn = &panel.at("receive");
    autoOpenADBtn = &panel.at<ui::Button>("toggle");
    autoOpenADBtn->onChanged.add({this, &SignInUI::OnToggle});
    autoOpenADBtn->at("n5").setText(fmt::format("看广告额外获取{}金币", week->SignGetCoin));
    receiveBtn->onClick.add({this, [this] { week->ReceiveItem(isOpenAD, {this, &SignInUI::Refresh}); }});
    panel.at("close").onClick.add({this, &SignInUI::OnClose});
    panel.at<ui::List>("list").itemRenderer = {this, &SignInUI::showDay};
    Refresh();
}

void SignInUI::Refresh() {
    auto& panel = mainView->at<ui::Group>("mainView");
    // The last day's index is also the number of cells before it: seven rows give 6, so the list
    // shows indices 0 to 5 and showBigReward shows index 6.
    const int lastDay = int(week->keyList.size()) - 1;
    const bool claimable = week->GetRewardStatus();
    // Here curReward is still the cell from the previous Refresh, just claimed. It must be cleared
    // before the list is filled, because showDay sets it anew.
    if (curReward) curReward->transition("claim").play();
    curReward = nullptr;
    panel.at<ui::List>("list").setCount(lastDay);
    receiveBtn->setEnabled(claimable);

    const bool lastIsDue = claimable && week->GetRewardIndex() == lastDay;
    // In a seven-day week, index 7 gives kClaimed and index 6 gives kDue. Index 6 with today's
    // claim already made gives kAhead, as the last day opens later.
    panel.controller("lastDay").setPage(week->weekComplete() ? kClaimed : lastIsDue ? kDue : kAhead);
    showBigReward();
}

void SignInUI::showDay(int index, ui::Group& cell) {
    const SignInVo::Day& day = week->day(index);
    const bool due = index == week->GetRewardIndex() && week->GetRewardStatus();
    if (due) curReward = &cell;
    // With index 2 as the next day, cells 0 and 1 get page 1 and the rest page 0.
    cell.controller("c1").setPage(index < week->GetRewardIndex());
    cell.controller("due").setPage(due);
    cell.at("effect").visible = due;
    cell.at("index").setText(fmt::format("0{}", index + 1));
    showReward(cell, day, SignInVo::rewardUrl(parseRewards(day.rewards).at(0).id));
}

void SignInUI::showReward(ui::Group& cell, const SignInVo::Day& day, const std::string& picture) {
    cell.at<ui::Image>("icon/icon").setPicture("CommonUI", picture);
    cell.at("icon/n7").setText(day.showNums ? fmt::format("x{}", parseRewards(day.rewards).at(0).count) : "");
}

void SignInUI::highlightToday() {
    // There is no such cell when today's reward has been claimed or when the last day is due, as
    // that day is not in the list.
    if (curReward) curReward->at<ui::Holder>("effect").setContent(ResManager::GetEffect("FX_Qiandao", 1));
}

void SignInUI::OnToggle() {
    const int page = autoOpenADBtn->controller("button").page();
    isOpenAD = page == 0;
    logInfo("是否领取并看广告:{}", page);
}

void SignInUI::OnClose() {
    playEffect(&SoundConfig::NorBtn);
    // Empties the days that Refresh and showDay read, so the panel must go in the same call.
    week->Dispose();
    dispose();
}

}  // namespace KV::Scripts::module::Game
