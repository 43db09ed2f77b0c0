// The display's side of a level: it keeps the tally, ends the level and answers the result screens.
#pragma once

#include <memory>

#include "framework/screen/base_sprite.h"
#include "match/main_script.h"
#include "match/seams.h"
#include "modes/level/level_tally.h"

namespace KV::Scripts::module::Game {

class GameUI;

/// The display owns it, runs its timers and passes it the events.
class LevelSide : public match::LevelDisplay {
public:
    LevelSide(GameUI& display, mainScript& main, std::shared_ptr<const LevelInfo> level);
    /// With the display. The budget's hint, if it still stands, belongs to the level and goes too.
    void close();

    void SetConditionNum() override;
    void SetGoldPointText(int goldIndex) override;
    void SetLastCount(bool isWhiteHole, bool isGold) override;
    void LoopTime2(int param) override;
    void AddLastCount(int value) override { tally_.lastCount += value; }
    void AddTime(int value) override { tally_.lastTime += value; }
    void RefreshCount() override;
    void ShowWinUI() override;

    /// Applies the golden cue, if the player chose it.
    void UseItem();
    void OnRelive();

private:
    enum class Phase { Playing, Failed, Won };

    bool isTimed() const { return levelInfo->LevelType == LevelInfo::kTimed; }
    void countFeats();
    void startClock();
    void LoopTime();
    void countScratch(const std::string& message);
    /// Explains the budget the first time ever that it costs the player something.
    void showBudgetHintOnce();
    /// After a charged shot: the extra condition's mark, and the end of the level when the budget is spent.
    void CheckLastCount();
    void onBudgetSpent();
    void end(Phase outcome);
    void openWinScreen();

    GameUI& display_;
    engine::Handle<mainScript> main_;
    std::shared_ptr<const LevelInfo> levelInfo;
    LevelTally tally_;
    Phase phase_ = Phase::Playing;
    engine::Handle<BaseSprite> budgetHint_;
};

}  // namespace KV::Scripts::module::Game
