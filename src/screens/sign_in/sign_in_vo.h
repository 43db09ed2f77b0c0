// Where the player stands in a week of sign-in rewards. Days advance by claims, not by the calendar.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/event_manager.h"
#include "framework/player/sign_in_keys.h"
#include "framework/tables/rewards.h"
#include "framework/tables/rows.h"

namespace KV::Scripts::module::Game {

/// What the two kinds of week share. The sign-in panel owns it.
class SignInVo : public BaseVo {
public:
    /// What the panels show of a day, from either week's table.
    struct Day {
        int ID = 0;
        /// One reward pair.
        std::string rewards;
        bool showNums = false;
        /// Its row, which a warning names.
        std::string source;
    };

    /// The week's reward table, by the day's id.
    std::map<int, Day> RewardConfig;
    /// The days' ids, in the table's order.
    std::vector<int> keyList;
    /// The extra gold for claiming with a video.
    int SignGetCoin = 0;

    /// The next day, from 0; after the last claim, the number of days.
    int GetRewardIndex() const { return index; }
    /// Whether a reward can still be claimed today.
    virtual bool GetRewardStatus() const;
    bool weekComplete() const { return index >= int(keyList.size()); }
    /// A day of the week, from 0.
    const Day& day(int position) const { return RewardConfig.at(keyList.at(position)); }
    /// The seventh day, which the panels show apart.
    const Day& lastDay() const { return RewardConfig.at(keyList.back()); }
    /// Claims the next day, if it is due and the date can be trusted, and then runs the callback.
    void ReceiveItem(bool withVideo, const engine::Action& callback);
    void saveIndex() const;
    void Dispose() override;

    /// The name of a reward's picture in "CommonUI"; empty for one that the panels cannot show.
    static std::string rewardUrl(int itemId);

protected:
    SignInVo(std::vector<Day> days, const char* indexKey, const SignInKeys& keys);

    /// Whether a claim of this item opens the popup of received gifts.
    virtual bool announces(int /*itemId*/) const { return true; }

    int index;

private:
    const char* indexKey_;
    SignInKeys keys_;
    /// The row that sets SignGetCoin.
    std::string coinSource_;
};

/// A new player's first week.
class DisposableVo : public SignInVo {
public:
    DisposableVo();

    bool GetRewardStatus() const override;

private:
    bool announces(int itemId) const override;
};

/// The week that repeats. Making one starts the next week, once a day has passed since the last was completed.
class CirculateVo : public SignInVo {
public:
    CirculateVo();

    int GetBigRewardItemCount() const;
    /// The same as `rewardUrl`, but currencies come by the chest.
    static std::string bigRewardUrl(int itemId);
};

}  // namespace KV::Scripts::module::Game
