// The settings popup: the switches, the legal pages and the version.
#pragma once

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class SettingUI : public BaseSprite {
public:
    /// With `onExit` the popup also has a button for leaving the match.
    explicit SettingUI(engine::Action onExit = {});

private:
    void OnUIComplete();
    void SetMusic();
    void SetSound();
    void SetShake();
    void exitMatch();
    /// The state, as 1 or 0, of a switch that has just been tapped.
    int acceptSwitch(const std::string& name);

    engine::Action callback;
};

}  // namespace KV::Scripts::module::Game
