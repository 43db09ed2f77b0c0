// The sign-in panel of the week that repeats.
#pragma once

#include "screens/sign_in/sign_in_ui.h"

namespace KV::Scripts::module::Game {

class CirculateUI : public SignInUI {
public:
    CirculateUI();

private:
    void showBigReward() override;

    CirculateVo vo;
};

}  // namespace KV::Scripts::module::Game
