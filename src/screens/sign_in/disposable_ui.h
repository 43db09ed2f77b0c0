// The sign-in panel of a new player's first week, which ends with a cue.
#pragma once

#include "screens/sign_in/sign_in_ui.h"

namespace KV::Scripts::module::Game {

class DisposableUI : public SignInUI {
public:
    /// Shows the cue of the seventh day.
    static constexpr const char* kCueEffect = "FX_qiugan05";

    DisposableUI();

private:
    void showBigReward() override;
    void placeCue();

    DisposableVo vo;
    engine::Handle<engine::Node> cueEffect;
};

}  // namespace KV::Scripts::module::Game
