// Joins the table to the screens and services above it.
#pragma once

#include "match/seams.h"

namespace app {

// Implements the interface through which the table reaches screens and the tutorial, so that the
// table's code need not name them. It holds no state, and each mainScript is given one of its own.
class GameTableHost : public match::TableHost {
    match::MatchDisplay& openDisplay(mainScript& main) override;
    engine::Handle<BaseSprite> openHome(mainScript& main) override;
    engine::Handle<BaseSprite> openUndoOffer(mainScript& main, match::BackStepCallback answer) override;
    void openVersusResult(mainScript& main, TURN winner) override;
    void openLevelMap(mainScript& main) override;
    void onLevelRacked(const match::LevelInfo& level, bool forced) override;
    void onPoolRacked() override;
    bool completeTutorialStep(int kind, const std::string& value) override;
};

}  // namespace app
