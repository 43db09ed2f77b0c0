// The end of a match against the computer.
#pragma once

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
    void withdrawDouble();
    void showGold();

    void RePlayGame();
    void rematch();
    void BackToMainUI();
    /// Once a way out is chosen, no button answers.
    void stopListening();

    engine::Handle<mainScript> main;
    TURN gameWinner;
};

}  // namespace KV::Scripts::module::Game
