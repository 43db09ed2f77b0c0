// What a surface looks like. As attributes, all optional:
//
//     picture="wood" tiling="4 1"   lit="true"   gloss="0.5"   metal="1"   blend="solid|normal|add"
//
// Its colour is that of the Drawable, times the picture's and the vertices'.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

class Bundle;
class Element;

struct Material {
    /// Only a solid surface hides what is drawn after it; the others let their picture's transparency through.
    enum class Blending { Solid, Normal, Add };

    std::shared_ptr<const Texture> texture;
    Vec2 tiling{1, 1};
    /// Whether the picture repeats beyond its edges.
    bool repeats = true;
    /// A lit surface that faces the key light shows about its own colour.
    bool lit = true;
    /// The strength of the highlight, from 0 to 1.
    float gloss = 0;
    /// From 0 to 1: how far the shading gives way to the bright and dark bands of polished metal.
    float metal = 0;
    Blending blending = Blending::Solid;
    /// Fades the last pixel of the outline. Only for shapes that are round wherever they turn away, like a lathe.
    bool roundOutline = false;

    static Material read(const Element& data, Bundle& bundle);
    /// For sprites and particles: an unlit picture with blend="normal|add".
    static Material readCard(const Element& data, Bundle& bundle);

    bool operator==(const Material&) const = default;
};

/// The texture that the attribute "picture" names, if there is one.
std::shared_ptr<const Texture> textureNamedBy(const Element& data, Bundle& bundle);

}  // namespace engine
