// What the screens at the end of a level share. They stand over the display, which stays open until they are left.
#pragma once

#include <memory>

#include "framework/screen/base_sprite.h"
#include "match/main_script.h"

namespace KV::Scripts::module::Game {

class LevelResult : public BaseSprite {
protected:
    explicit LevelResult(mainScript& table);

    /// Opens the achievement popup that the match has kept waiting, if there is one.
    static void showOwedAchievement();
    /// Closes the display and this screen, and opens the map.
    void BackToMainUI();

    engine::Handle<mainScript> main;
    const int LevelID;
};

/// The result of a level that was won: it has gold to claim, once, and then leads on. Its layout has a child "view".
class WonLevelResult : public LevelResult {
protected:
    static constexpr const char* kVideo = "level_win_mfzs";

    using LevelResult::LevelResult;

    engine::ui::Group& view() const { return mainView->at<engine::ui::Group>("view"); }
    /// Wears the cue, has the stars stored, and sets up all that both layouts have.
    void recordResult(int stars);
    void withdrawVideo() const { view().controller("video").setPage(1); }
    /// When the level flow leaves the result for the next level.
    void OnDispose() { dispose(); }
    static void reportVideo(int levelId);

    /// Pays what `source` sets, unless the screen's gold has been claimed already, and marks it claimed with the
    /// payment: a claim that the wallet refuses is no claim, and the player is told why and led on. The callback works
    /// even after the screen has gone.
    engine::Action claimOf(std::int64_t gold, std::string source);
    bool isClaimed() const { return *claimed_; }
    /// The gold has been paid, and its coins are flying.
    virtual void onClaimed() = 0;
    /// They have landed: time for the buttons that lead on.
    virtual void showWaysOn() = 0;

private:
    void celebrate();
    void letLeave();
    void showGold();
    void IntoPVE();

    std::shared_ptr<bool> claimed_ = std::make_shared<bool>(false);
    /// What the level was won with, for the next level.
    int starNum = 0;
};

}  // namespace KV::Scripts::module::Game
