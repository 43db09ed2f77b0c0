// Sounds from recipes.
#pragma once

#include <string>

#include "engine/io/element.h"

namespace pack {

/// The bytes of the MP3 file that a recipe describes. Safe on any thread.
std::string renderMp3(const engine::Element& recipe);

}  // namespace pack
