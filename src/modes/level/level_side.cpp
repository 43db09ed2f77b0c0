/*
 * Keeps the score of a running level and decides when it is won or lost. Events from the match
 * change the tally, RefreshCount draws it, and a spent budget of shots or seconds leads to
 * onBudgetSpent. Endings go through end, which freezes the feats, stops the clock and tells the
 * main script, before a result screen opens. phase_ guards this: feats count while Playing, and
 * OnRelive leads back from Failed alone.
 */
#include "modes/level/level_side.h"

#include <algorithm>

#include "engine/core/timers.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "match/table.h"
#include "modes/display/game_ui.h"
#include "modes/level/level_condition_ui.h"
#include "modes/level/level_title.h"
#include "modes/results/fail_ui.h"
#include "modes/results/gold_level_ui.h"
#include "modes/results/win_ui.h"
#include "modes/tutorial/guide_sp_ui2.h"
#include "screens/home/name_ui.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// A player who has come this far is likely to stay.
void askForNicknameIfDue() {
    constexpr int kAtLevel = 3;
    constexpr double kDelay = 2;
    const UserData& user = UserData::GetInstance();
    // Both conditions are read now, while the dialog opens two seconds later on the shared UI
    // timers, not on the display's.
    if (user.level == kAtLevel && user.myName.empty()) UiTimers::get().once(kDelay, [] { openScreen<NameUI>(); });
}

}  // namespace

LevelSide::LevelSide(GameUI& display, mainScript& main, std::shared_ptr<const LevelInfo> level)
    : display_(display), main_(&main), levelInfo(std::move(level)) {
    openScreen<LevelConditionUI>(levelInfo);
    askForNicknameIfDue();

    if (levelInfo->LevelCondition == LevelInfo::kPotBalls) tally_.conditionNum = levelInfo->LevelConditionNum;
    if (isTimed()) {
        // A rod's extra seconds are cut to whole ones before they are added.
        tally_.lastTime = levelInfo->InitNum + int(LevelStaticData::GetRodProperty(LevelStaticData::kExtraSeconds));
    } else {
        tally_.lastCount = levelInfo->InitNum;
    }
    startClock();
    RefreshCount();
}

void LevelSide::close() {
    // The handle is empty if the hint was never opened in this level.
    if (budgetHint_) budgetHint_->dispose();
    markDisposed();
}

void LevelSide::UseItem() {
    constexpr int kExtraShots = 1, kExtraSeconds = 30;
    // Without the golden cue nothing changes; with it the level gains 30 seconds if it is timed,
    // or else one shot.
    if (!LevelStaticData::get().PropertyGoldRod) return;
    isTimed() ? AddTime(kExtraSeconds) : AddLastCount(kExtraShots);
    RefreshCount();
}

/// What a won level shows is what it was judged on, whatever the balls still rolling pick up.
void LevelSide::countFeats() {
    if (phase_ != Phase::Playing) return;
    tally_.bestCombo = std::max(tally_.bestCombo, display_.combo());
    tally_.collected = LevelStaticData::get().CollectNum;
}

void LevelSide::RefreshCount() {
    countFeats();
    showLevelTitle(display_.mainView->at<ui::Group>("PVETitle"), *levelInfo, tally_, phase_ == Phase::Won);
}

void LevelSide::SetConditionNum() {
    constexpr double kTimeToEnjoyIt = 3;
    tally_.isHoleBall = true;
    --tally_.conditionNum;
    RefreshCount();
    // Exactly zero is tested, so the level is won once: a goal of 3 ends with the third ball, and
    // a fourth still rolling in makes it -1 and returns here.
    if (tally_.conditionNum != 0) return;
    end(Phase::Won);
    display_.doOnce(kTimeToEnjoyIt, {this, &LevelSide::openWinScreen});
}

void LevelSide::SetGoldPointText(int goldIndex) {
    constexpr int kJackpotBall = 17, kJackpot = 5000, kPointsPerNumber = 100;
    // Ball 9 adds 900 points, while ball 17 adds 5000 and not 1700.
    LevelStaticData::get().GoldPoint += goldIndex == kJackpotBall ? kJackpot : goldIndex * kPointsPerNumber;
    RefreshCount();
}

void LevelSide::countScratch(const std::string& message) {
    ++tally_.whiteBallHoleNum;
    display_.ResetCombo();
    display_.ShowBottomMsg(message);
}

void LevelSide::showBudgetHintOnce() {
    UserData& user = UserData::GetInstance();
    // The mark is kept with the player's data, so later levels skip the hint too.
    if (user.firstLevelFull != 0) return;
    budgetHint_ = &openScreen<GuideSpUI2>();
    user.SetFirstLevelFull();
}

void LevelSide::SetLastCount(bool isWhiteHole, bool isGold) {
    // SetConditionNum sets this flag when a ball drops; reading it also clears it for the next
    // stroke.
    const bool potted = std::exchange(tally_.isHoleBall, false);
    const bool wasted = isWhiteHole || !potted;
    if (isWhiteHole) countScratch("白球入袋，剩余杆数-1");
    if (wasted) showBudgetHintOnce();
    // A stroke costs one shot at most. From 5 left, a clean pot keeps 5, while a miss, a scratch
    // or a gold stroke leaves 4, even if two of these come together.
    if (wasted || isGold) --tally_.lastCount;
    CheckLastCount();
}

void LevelSide::CheckLastCount() {
    tally_.underWay = true;
    RefreshCount();
    if (tally_.lastCount <= 0) onBudgetSpent();
}

void LevelSide::startClock() {
    if (isTimed()) display_.doLoop(1, {this, &LevelSide::LoopTime});
}

void LevelSide::LoopTime() {
    // The clock stops at 0 but keeps ticking. If balls are still rolling then, the test below is
    // repeated each second until they stand.
    tally_.lastTime = std::max(tally_.lastTime - 1, 0);
    tally_.underWay = true;
    RefreshCount();
    // A stroke played in time may still win the level.
    if (tally_.lastTime == 0 && main_->table().play.ballIsStanding) onBudgetSpent();
}

void LevelSide::LoopTime2(int param) {
    showBudgetHintOnce();
    // With 8 seconds left, a penalty of 10 gives 0, not -2. The level does not end here; the next
    // tick of LoopTime sees to that.
    tally_.lastTime = std::max(tally_.lastTime - param, 0);
    countScratch("白球入袋，剩余时间-10秒");
}

void LevelSide::onBudgetSpent() {
    // A level without a goal is won by playing its budget to the end.
    if (levelInfo->LevelCondition == LevelInfo::kNoGoal) return ShowWinUI();
    end(Phase::Failed);
    openScreen<FailUI>(*main_);
}

void LevelSide::ShowWinUI() {
    // Stops a second win screen, and a win after the level has already failed.
    if (phase_ != Phase::Playing) return;
    end(Phase::Won);
    openWinScreen();
}

void LevelSide::end(Phase outcome) {
    // The feats must be taken before the phase changes, because countFeats does nothing once it is
    // no longer Playing.
    countFeats();
    phase_ = outcome;
    RefreshCount();
    // Without this the old clock would run on beside the one that OnRelive starts, and time would
    // pass twice as fast.
    display_.clearTimer({this, &LevelSide::LoopTime});
    main_->LevelGameOver();
    EventManager::GetInstance().DispatchEvent("RuleUIDipose");
    display_.closePopups();
}

void LevelSide::openWinScreen() {
    if (levelInfo->LevelType == LevelInfo::kGold) {
        openScreen<GoldLevelUI>(*main_);
    } else {
        openScreen<WinUI>(*levelInfo, *main_, tally_.CheckOtherCondition(*levelInfo));
    }
}

void LevelSide::OnRelive() {
    // No shots or seconds are added here. If lastTime were still 0, the next tick with the balls
    // at rest would end the level again.
    if (phase_ != Phase::Failed) return;
    phase_ = Phase::Playing;
    startClock();
    main_->OnReLive();
}

}  // namespace KV::Scripts::module::Game
