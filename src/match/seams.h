// What the table needs of the screens and services above it.
#pragma once

#include <string>
#include <vector>

#include "framework/levels/level_info.h"
#include "framework/screen/base_sprite.h"
#include "match/match_types.h"

class mainScript;

namespace match {

using KV::Scripts::module::Game::LevelInfo;

/// The pages of the display's picture message.
enum PictureMessage : int {
    kYouPlayStripes,
    kYouPlaySolids,
    kYourTurn,
    kTwoInOneShot,
    kClearedInOneVisit,
    kEightOnBreak
};

/// The heads-up display of one rack.
class MatchDisplay : public BaseSprite {
public:
    /// Shows or hides the controls of a human's turn.
    void SetActive(bool value) override = 0;
    /// Marks the first player's card, or else the second's, as the one whose turn it is.
    virtual void SetHeadEffect(bool value) = 0;
    virtual void SetCombo() = 0;
    virtual void ResetCombo() = 0;
    /// The indexes (number - 1) of the balls that each player has left.
    virtual void SetBallState(const std::vector<int>& mine, const std::vector<int>& theirs) = 0;

    virtual void ShowBottomMsg(const std::string& msg) = 0;
    /// `onEnd` runs when the message has left the screen.
    virtual void ShowMidMsg(const std::string& msg, engine::Action onEnd) = 0;
    virtual void ShowMidMsg2(int msg, engine::Action onEnd) = 0;
    /// Whether one of these two is on the screen.
    virtual bool isShowingMessage() const = 0;

    // A level's goal and budget are the display's to keep.
    virtual void SetGameMode(GAME_MODE /*modeType*/, const LevelInfo& /*levelInfo*/) {}
    virtual void SetConditionNum() {}
    virtual void SetGoldPointText(int /*goldIndex*/) {}
    virtual void SetLastCount(bool /*isWhiteHole*/, bool /*isGold*/) {}
    virtual void LoopTime2(int /*param*/) {}
    virtual void AddLastCount(int /*value*/) {}
    virtual void AddTime(int /*value*/) {}
    virtual void RefreshCount() {}
    virtual void ShowWinUI() {}
};

/// The rest of the game, as the table sees it.
class TableHost {
public:
    virtual ~TableHost() = default;

    virtual MatchDisplay& openDisplay(mainScript& main) = 0;
    virtual engine::Handle<BaseSprite> openHome(mainScript& main) = 0;
    virtual void openVersusResult(mainScript& main, TURN winner) = 0;
    virtual void openLevelMap(mainScript& /*main*/) {}

    /// A level's balls and table are in place: time for its collectibles and, unless it is forced, its tutorial.
    virtual void onLevelRacked(const LevelInfo& /*level*/, bool /*forced*/) {}
    /// Reports an action to the tutorial; true when it completed the step that is showing.
    virtual bool completeTutorialStep(int /*kind*/, const std::string& /*value*/) { return false; }
};

}  // namespace match
