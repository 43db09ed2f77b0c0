// The end of a match against the computer.
#pragma once

#include <memory>

#include "framework/screen/base_sprite.h"
#include "match/main_script.h"

namespace KV::Scripts::module::Game {

/// Opening it settles the match: the gold, the ladder, the streak, the achievements and the cue's wear.
class PVPResultUI : public BaseSprite {
public:
    PVPResultUI(mainScript& table, TURN winner);

private:
    void onReady();
    void settleWin();
    void settleLoss();
    void offerDouble();
    /// The video that doubles the win.
    void OnShowAd();
    void withdrawDouble();
    void showGold();

    void RePlayGame();
    void rematch();
    void BackToMainUI();
    /// Once a way out is chosen, no button answers.
    void stopListening();

    engine::Handle<mainScript> main;
    TURN gameWinner;
    /// Shared with the videos' answers, which may outlive the screen.
    std::shared_ptr<bool> doublePaid_ = std::make_shared<bool>(false);
};

}  // namespace KV::Scripts::module::Game
