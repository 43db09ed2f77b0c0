// A drawing from a bundle.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Bundle;

/// The largest picture that content may hold. A side of 4096 is what nearly every GPU that runs GLES 3 takes as one
/// texture, and the pixels of the widest screen (2520 by 1080), 11 MB once decoded, are all that any screen shows; the
/// release's largest is 1890 by 810. Twice as many took the check of a set with such a picture past half of what it
/// may hold, since decoding a picture holds two copies of it.
inline constexpr int kLongestPictureSide = 4096;
inline constexpr long kMostPicturePixels = 2520L * 1080;

/// Load it with `bundle.load<Picture>(name)`; the name has no ending.
struct Picture {
    /// Refuses, before it is decoded, a picture whose header is neither a PNG's nor a JPEG's or is over the caps.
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
