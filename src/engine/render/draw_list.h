// What the UI wants on the screen this frame. Filling the list needs no GL.
#pragma once

#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Node;

enum class Blend { Normal, Add };

/// Things to draw, back to front, in pixels from the screen's top left. What they point to must outlast the frame.
struct DrawList {
    struct Quad {
        /// Without one, the quad is filled with its colours.
        const Texture* texture = nullptr;
        /// The quad is `area` placed by `transform`.
        Affine transform;
        Rect area;
        /// The part of the texture, from 0 to 1.
        Rect source{{0, 0}, {1, 1}};
        Color top = kWhite;
        Color bottom = kWhite;
        Blend blend = Blend::Normal;
        bool grey = false;
    };

    /// A tree of scene nodes seen flat from the front (looking along +z, y up), one scene unit to a unit of
    /// `transform`, whose origin is that of the node's parent.
    struct Model {
        const Node* node;
        Affine transform;
        float opacity = 1;
    };

    /// What follows is cut to this rectangle, until the next Clip.
    struct Clip {
        Rect area;
    };

    std::vector<std::variant<Quad, Model, Clip>> items;
};

}  // namespace engine
