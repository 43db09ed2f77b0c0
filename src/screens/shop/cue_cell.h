// How a cue is shown, in the cells of the shop and the bag and in the popups.
#pragma once

#include "engine/ui/group.h"
#include "framework/tables/rows.h"

namespace KV::Scripts::module::Game {

/// Turns a cue model so that it lies across the screen, with its tip to the right.
inline constexpr engine::Vec3 kCueSideOn{0, 90, 0};

/// Lights the stars of the group's child "scoreMc".
void showGrade(engine::ui::Group& group, const CSV::EquipmentCSV& cue);

/// The name, the grade and the four properties.
void describeCue(engine::ui::Group& cell, const CSV::EquipmentCSV& cue);

/// The matches left out of the full number; nothing for a cue that never wears.
void showDurability(engine::ui::Group& cell, const CSV::EquipmentCSV& cue, int matchesLeft);

}  // namespace KV::Scripts::module::Game
