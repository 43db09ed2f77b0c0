// For the screens whose layout needs the width of a 16:9 screen.
#pragma once

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

/// Keeps the screen's view covering the display. On a narrow display the view is laid out larger and scaled down. Build
/// the screen without `isMatch`.
void keepViewWide(BaseSprite& screen);

}  // namespace KV::Scripts::module::Game
