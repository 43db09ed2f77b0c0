// The blurred shadow that a ball or a rod throws on a level plane, away from the key light.
//
//     <softShadow plane="13.41" radius="0.75" blur="0.3" fade="0.75"/>
//     <softShadow plane="13.41" radius="0.15" to="0 0 -30" toRadius="0.4" fade="8"/>
//
// "plane" is a height in the world. The caster reaches from the node's origin to "to", in the node's space. The shadow
// is full while the caster rests on the plane, and gone once it has risen or sunk by "fade". It takes the attributes
// of a Drawable too; its colour is half-transparent black unless given.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class SoftShadow : public Drawable {
public:
    explicit SoftShadow(const Element& data);

    bool describe(Figure& figure, const Viewpoint& viewpoint) const override;

private:
    double plane_;
    Vec3 to_;
    Vec2 radii_;
    float blur_;
    double fade_;
};

}  // namespace engine
