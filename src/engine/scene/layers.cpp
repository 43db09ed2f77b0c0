/*
 * Gives each new layer name the next free bit; "Default" gets the first, which is `kDefaultLayer`.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/errors.h"

namespace engine {

LayerMask layerNamed(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const size_t index = std::ranges::find(names, name) - names.begin();
    // Known names stop at index 31, so only a 33rd name throws.
    if (index == std::numeric_limits<LayerMask>::digits) throw ContentError("too many layers: " + std::string(name));
    if (index == names.size()) names.emplace_back(name);
    return LayerMask{1} << index;
}

}  // namespace engine
