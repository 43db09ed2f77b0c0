// Where the display's side columns stand, which keep to the table on a screen wider than they were laid out for.
#pragma once

#include "engine/core/math.h"

namespace match {
struct Table;
}

namespace KV::Scripts::module::Game {

/// What each side column takes from its edge of the screen, before it moves in; on a 4:3 screen the table starts there.
inline constexpr float kColumnWidth = 126;

/// How far the left (x) and the right (y) column stand in from their edges of the screen, in UI units. The columns are
/// laid out against the edges of a 16:9 screen; where the table leaves more room beside it, they move in by as much,
/// so that they dock beside its frame as closely as there.
engine::Vec2 columnInsets(const match::Table& table);

}  // namespace KV::Scripts::module::Game
