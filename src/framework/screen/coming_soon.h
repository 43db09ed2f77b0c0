// Stands in for a screen that the game does not have yet.
#pragma once

#include <string_view>

#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"

inline void comingSoon(std::string_view /*screenClass*/) {
    using namespace KV::Scripts::module::Game;
    openScreen<TipsUI>("即将开放，敬请期待");
}
