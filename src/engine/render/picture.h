// A drawing from a bundle.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Bundle;

/// Load it with `bundle.load<Picture>(name)`; the name has no ending.
struct Picture {
    Picture(Bundle& bundle, const std::string& name);
    Picture(std::shared_ptr<const Texture> pixels, Vec2 extent) : texture(std::move(pixels)), size(extent) {}

    static bool existsIn(const Bundle& bundle, const std::string& name);

    std::shared_ptr<const Texture> texture;
    /// In UI units, which need not be pixels.
    Vec2 size;
    /// For a nine-slice picture, the middle part that stretches, in the same units.
    std::optional<Rect> stretch;
};

}  // namespace engine
