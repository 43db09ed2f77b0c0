// The help that some levels give: the cue is turned to a pot, a limited number of times.
#pragma once

#include "framework/levels/level_info.h"
#include "match/table_part.h"

namespace match {

class LevelAutoAim : public TablePart {
public:
    using TablePart::TablePart;

    void beginLevel(const KV::Scripts::module::Game::LevelInfo& level);
    /// At each stop: aims at a pot when help is due and there is one, else at the level's first ball.
    void aim();

private:
    /// Aims left, and strokes to wait before the next.
    int AutoTargetNum = 0;
    int AutoTargetDelay = 0;
    /// The ball that the level wants tried first, until it has been.
    engine::Handle<engine::Node> AutoTarget;
};

}  // namespace match
