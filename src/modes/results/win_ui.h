// The result of a shot or timed level that was won: its stars and its gold, which a video doubles.
#pragma once

#include "framework/levels/level_info.h"
#include "framework/levels/levels.h"
#include "modes/results/level_result.h"

namespace KV::Scripts::module::Game {

class WinUI : public WonLevelResult {
public:
    WinUI(const LevelInfo& levelInfo, mainScript& table, bool extraMet);

private:
    void OnUIComplete();
    void showAwards();
    void OnBtn();
    void OnAdBtn();
    void onClaimed() override;
    void showWaysOn() override;

    const Level& level_;
    bool otherComplete;
    /// The level's gold, raised by the collectibles; and that for the extra condition, 0 if it was missed.
    std::int64_t award_ = 0;
    std::int64_t otherAward_ = 0;
    /// What the plain claim pays: both of them.
    std::int64_t totalGold = 0;
    /// The level list's entry, which sets them.
    std::string source_;
};

}  // namespace KV::Scripts::module::Game
