// The display's side of a level: it keeps the tally, ends the level and answers the result screens.
#pragma once

#include <memory>

#include "match/main_script.h"
#include "match/seams.h"
#include "modes/level/level_tally.h"

namespace KV::Scripts::module::Game {

class GameUI;

/// The display owns it, runs its timers and passes it the events.
class LevelSide : public match::LevelDisplay {
public:
    LevelSide(GameUI& display, mainScript& main, std::shared_ptr<const LevelInfo> level);
    void close() { markDisposed(); }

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
    void onBudgetSpent();
    void end(Phase outcome);
    void openWinScreen();

    GameUI& display_;
    engine::Handle<mainScript> main_;
    std::shared_ptr<const LevelInfo> levelInfo;
    LevelTally tally_;
    Phase phase_ = Phase::Playing;
};

}  // namespace KV::Scripts::module::Game
