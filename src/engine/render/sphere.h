// A glossy ball that is perfectly round at any size.
//
//     <sphere radius="0.75" picture="ball9" gloss="1"/>     and the attributes of a Drawable
//
// The picture is the ball as seen from the front (looking along +z), flat and unshaded, filling its square. The back
// shows the same. To turn the front upwards, give the node rotation="90 0 0".
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class Sphere : public Drawable {
public:
    Sphere(const Element& data, Bundle& bundle);

    double radius;
    float gloss;
    /// Without one, the ball is of its plain colour.
    std::shared_ptr<const Texture> texture;

    bool describe(Figure& figure, const Viewpoint& viewpoint) const override;
};

}  // namespace engine
