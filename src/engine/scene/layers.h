// Layers sort the scene's objects for casts, contacts and cameras.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kDefaultLayer = 1;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The bit of the layer with this name. A layer exists from the first time that it is named; "Default" always does.
LayerMask layerNamed(std::string_view name);

}  // namespace engine
