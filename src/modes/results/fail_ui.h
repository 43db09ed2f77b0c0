// The result of a level whose budget ran out: play on for a video, play again, or back to the map.
#pragma once

#include "modes/results/level_result.h"

namespace KV::Scripts::module::Game {

class FailUI : public LevelResult {
public:
    explicit FailUI(mainScript& table);

private:
    void OnUIComplete();
    void countDown();
    void OnReLive();
    void OnReplay();
    void IntoPVE();
    void giveUp();
    /// Its countdown and its buttons go with it.
    void HideUI() { dispose(); }

    /// It only urges; nothing happens at 0.
    int time = 5;
};

}  // namespace KV::Scripts::module::Game
