// The result of a gold level: a wheel multiplies the score, and the coin table turns that into gold.
#pragma once

#include "engine/ui/list.h"
#include "modes/results/level_result.h"

namespace KV::Scripts::module::Game {

class GoldLevelUI : public WonLevelResult {
public:
    explicit GoldLevelUI(mainScript& table);

private:
    void OnUIComplete();
    /// The free spin. It can be had again and again, and replaces the multiplier even if that was better.
    void OnGetGift();
    void OnShowAd();
    /// Spins to a multiplier between these two.
    void BeginScrollList(int least, int most);
    void whirl();
    void stopWheel();
    /// While the wheel turns, the buttons stay where they are but take no touch: a claim now would pay the
    /// multiplier that is about to be replaced, and a spin now would throw this one away.
    void holdButtons();
    void showClaimButton() { view().at("btn").setEnabled(true); }
    /// Writes a cell's multiplier, lit when the draw under way, or the last one, can give it.
    void MyListItemRender(int index, engine::ui::Group& cell);
    void showReach(int least, int most);
    void showScore(int score);
    void OnNextLevel();
    void onClaimed() override;
    void showWaysOn() override;

    /// The wheel.
    engine::ui::List& list() const { return view().at<engine::ui::List>("list"); }

    /// The multiplier.
    int scale = 2;
    /// What the spin under way will stop at.
    int drawn_ = 0;
    /// The multipliers that the draw under way, or the last one, can give; before any, those of the free spin.
    int least_ = 1, most_ = 1;
};

/// What a gold level pays for a score, once multiplied, and the band of coinLevel.csv that sets it: nothing, and no
/// band, for a score that no band takes in.
struct GoldPayout {
    std::int64_t gold = 0;
    std::string band;
};
GoldPayout goldForScore(std::int64_t score);

}  // namespace KV::Scripts::module::Game
