// Asks a returning player to rate the game.
#pragma once

#include "engine/ui/group.h"
#include "match/legacy/animators.h"

namespace match {

/// The MenuCanvas owns it. It lies above the screens.
class rateGameMsgScript : public engine::Tracked {
public:
    explicit rateGameMsgScript(engine::ui::Group& parent) : parent_(&parent) {}

    /// From the third start on, once a run, until this version has been rated; never without a store page.
    void askToRate(int startupCounter);
    void disableMessage();
    void update();

private:
    void callbackRateGame();
    void hideMessage() { open_.target = 0; }

    engine::Handle<engine::ui::Group> parent_;
    engine::Handle<engine::ui::Group> view_;
    Eased open_{0.15};
    bool asked_ = false;
};

}  // namespace match
