/*
 * Keeps a sign-in week: its days from a table, the index of the next day to claim, and flags
 * stored in Prefs. ReceiveItem moves the week on: it checks that a claim is possible, has the
 * wallet approve the reward, stores the progress, hands the reward over, and then offers the
 * video. The derived classes supply table and keys, and CirculateVo can also start its week again.
 */
#include "screens/sign_in/sign_in_vo.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/prefs.h"
#include "framework/player/exchanges.h"
#include "framework/player/saved_lists.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"
#include "framework/tables/csv_loader.h"
#include "framework/time/game_tool.h"
#include "modes/shared/ads.h"
#include "modes/shared/reports.h"
#include "screens/gifts/get_gift_ui.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr const char* kPlacement = "sign_mfzs";

template <class Row>
std::vector<SignInVo::Day> daysOf() {
    std::vector<SignInVo::Day> days;
    for (const Row& day : CSVLoader::GetCSV<Row>()) days.push_back({day.ID, day.rewards, day.showNums, rowName(day)});
    return days;
}

void offerVideoGold(int gold, const std::string& source) {
    // Both values are captured by copy, so the video may end after the week is gone.
    offerVideo(kPlacement, [gold, source] {
        reportAd(kPlacement);
        if (exchangeOrSay({{ItemId::kGold, gold, rewardFrom(source)}}, kCannotClaim))
            logInfo("打开广告，完成加{}金币", gold);
    });
}

}  // namespace

// The index runs from the first day to the week's end, which the last claim reaches.
SignInVo::SignInVo(std::vector<Day> days, const char* indexKey, const SignInKeys& keys)
    : index(loadRowNumber(indexKey, 0, 0, int(days.size()))), indexKey_(indexKey), keys_(keys) {
    for (Day& day : days) {
        // keyList keeps the table's order, while RewardConfig is keyed by ID. The ID is read
        // before the row is moved away.
        keyList.push_back(day.ID);
        RewardConfig.emplace(day.ID, std::move(day));
    }
    // The first such row counts.
    for (const GlobalCSV& setting : CSVLoader::GetCSV<GlobalCSV>()) {
        if (setting.type != GlobalCSV::kSignInVideoGold) continue;
        SignGetCoin = setting.value;
        coinSource_ = rowName(setting);
        break;
    }
}

// The flag alone is not enough: once the week is complete there is no day left to claim, whatever
// the flag says.
bool SignInVo::GetRewardStatus() const { return !weekComplete() && Prefs::get().getInt(keys_.claimedToday) == 0; }

// The callback runs after a completed claim; each refusal returns without it and before any
// progress is stored.
void SignInVo::ReceiveItem(bool withVideo, const Action& callback) {
    if (!GameTool::CheckNetWorkStatus()) return void(openScreen<TipsUI>("请连接网络后再尝试领取"));
    if (!GameTool::CheckLocalTime()) return void(openScreen<TipsUI>("本地时间错误，无法领取"));
    if (!GetRewardStatus()) return;

    // Taken before the index moves on, so the reward is that of the day being claimed.
    const Day& claimed = day(index);
    const std::string& rewards = claimed.rewards;
    const Reward reward = parseRewards(rewards).at(0);
    // The day is marked claimed with its reward, and only when the wallet takes the reward.
    const std::vector<UserData::Change> given{{reward.id, reward.count, rewardFrom(claimed.source)}};
    if (!allowsOrSay(given, kCannotClaim)) return;
    if (announces(reward.id)) showReceived(rewards);

    // Claiming index 6 of seven days makes it 7, which completes the week, so the flag for that is
    // stored as well.
    ++index;
    saveIndex();
    Prefs::get().setInt(keys_.claimedToday, 1);
    if (weekComplete()) Prefs::get().setInt(keys_.weekComplete, 1);

    UserData& user = UserData::GetInstance();
    // The result is not looked at, because allowsOrSay has just passed this same list.
    user.Exchange(given);
    user.SetSignStatus(0);
    EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_SIGN, false);
    user.SetAchivementData(AchievementId::kSignIns, 1);
    // Last, because a video pauses the game, and the claim must be whole in what is saved then.
    if (withVideo) offerVideoGold(SignGetCoin, coinSource_);
    callback();
}

void SignInVo::saveIndex() const { Prefs::get().setInt(indexKey_, index); }

// Drops the loaded rows but not the progress, which stays in Prefs.
void SignInVo::Dispose() {
    BaseVo::Dispose();
    RewardConfig.clear();
    keyList.clear();
}

// Gives the name that showReward looks up among the pictures of "CommonUI"; an item not listed
// here gets an empty one.
std::string SignInVo::rewardUrl(int itemId) {
    switch (itemId) {
        case ItemId::kGold: return "签到金币";
        case ItemId::kDiamond: return "签到钻石";
        case ItemId::kGoldenCue: return "黄金球杆";
        case ItemId::kLongLine: return "延长线";
        case ItemId::kDestroyBall: return "毁灭球";
        default: return {};
    }
}

DisposableVo::DisposableVo() : SignInVo(daysOf<DisposableSignCSV>(), "DISPOSABLE", kFirstWeekKeys) {}

bool DisposableVo::GetRewardStatus() const {
    logInfo("今日是否已领取:{}", Prefs::get().getInt(kFirstWeekKeys.claimedToday));
    return SignInVo::GetRewardStatus();
}

/// A cue has a popup of its own.
bool DisposableVo::announces(int itemId) const { return CSVLoader::GetCSV<ItemCSV>()[itemId].type < ItemCSV::kCueType; }

CirculateVo::CirculateVo() : SignInVo(daysOf<CirculateSignCSV>(), "CIRCULEATSIGN", kRepeatingWeekKeys) {
    const auto [claimedToday, complete, over] = kRepeatingWeekKeys;
    // The week starts again if it is complete and its `over` flag is 1. Clearing claimedToday lets
    // the first day be claimed at once. The index is reset in memory only, so the creator must
    // call saveIndex, as CirculateUI does; otherwise the next load would find the finished week
    // with `over` already cleared.
    if (!weekComplete() || Prefs::get().getInt(over) != 1) return;
    for (const char* key : {claimedToday, complete, over}) Prefs::get().setInt(key, 0);
    index = 0;
}

// Counts the parts between commas, so a text with one comma gives 2.
int CirculateVo::GetBigRewardItemCount() const { return int(split(lastDay().rewards, ',').size()); }

// Gold and diamonds have pictures of their own here; other items share those of the ordinary days.
std::string CirculateVo::bigRewardUrl(int itemId) {
    if (itemId == ItemId::kGold) return "每日金币";
    return itemId == ItemId::kDiamond ? "每日钻石" : rewardUrl(itemId);
}

}  // namespace KV::Scripts::module::Game
