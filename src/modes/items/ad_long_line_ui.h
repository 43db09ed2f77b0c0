// Before a match: a longer guide line in return for a video.
#pragma once

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class AdLongLineUI : public BaseSprite {
public:
    /// `startMatch` runs once, whatever the player decides. The level's id is 0 for a match against the computer.
    AdLongLineUI(engine::Action startMatch, bool isPVE, int levelId);

private:
    void OnUIComplete();
    void ShowAd();
    void goOn();

    engine::Action callBack;
    bool isPVE_;
    int LevelID;
};

/// Makes that offer if its video is ready and the player is no beginner; otherwise starts the match at once.
void offerLongLine(const engine::Action& startMatch, bool isPVE, int levelId);

}  // namespace KV::Scripts::module::Game
