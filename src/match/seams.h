// What the table needs of the screens and services above it.
#pragma once

#include <memory>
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

/// The placement of the video that pays for an undo.
inline constexpr const char* kUndoVideo = "revive_video";
/// The answer to the undo offer: whether it was accepted, and whether the cue ball goes back too.
using BackStepCallback = engine::Callback<bool, bool>;

/// The side of the display that keeps a level's goal and budget, and ends the level. It closes with the display.
class LevelDisplay : public engine::Tracked {
public:
    /// One more goal ball is done.
    virtual void SetConditionNum() = 0;
    /// Scores a ball of a gold level, by its number.
    virtual void SetGoldPointText(int goldIndex) = 0;
    /// Charges a shot.
    virtual void SetLastCount(bool isWhiteHole, bool isGold) = 0;
    /// Charges a timed level's scratch, in seconds.
    virtual void LoopTime2(int param) = 0;
    /// These two leave the redrawing to RefreshCount.
    virtual void AddLastCount(int value) = 0;
    virtual void AddTime(int value) = 0;
    virtual void RefreshCount() = 0;
    /// No ball is left.
    virtual void ShowWinUI() = 0;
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

    /// Turns the display into a level's.
    virtual LevelDisplay& SetGameMode(GAME_MODE modeType, std::shared_ptr<const LevelInfo> levelInfo) = 0;
};

/// The rest of the game, as the table sees it.
class TableHost {
public:
    virtual ~TableHost() = default;

    virtual MatchDisplay& openDisplay(mainScript& main) = 0;
    virtual engine::Handle<BaseSprite> openHome(mainScript& main) = 0;
    virtual engine::Handle<BaseSprite> openUndoOffer(mainScript& main, BackStepCallback answer) = 0;
    virtual void openVersusResult(mainScript& main, TURN winner) = 0;
    virtual void openLevelMap(mainScript& /*main*/) {}

    /// A level's balls and table are in place: time for its tutorial, unless it is forced.
    virtual void onLevelRacked(const LevelInfo& /*level*/, bool /*forced*/) {}
    /// A rack of a rule set is in place: play has left the levels.
    virtual void onPoolRacked() {}
    /// Reports an action to the tutorial; true when it completed the step that is showing.
    virtual bool completeTutorialStep(int /*kind*/, const std::string& /*value*/) { return false; }
};

}  // namespace match
