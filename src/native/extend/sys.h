// Searching the canvas.
#pragma once

#include <string_view>

#include "engine/ui/widget.h"

namespace Zr::Extend::Sys {

/// The child of that name, or else the first such descendant, shown or not; null when there is none.
engine::ui::Widget* FindChild(const engine::ui::Widget& parent, std::string_view name);

}  // namespace Zr::Extend::Sys
