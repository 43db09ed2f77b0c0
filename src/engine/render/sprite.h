// An unlit picture in the scene or in an effect.
//
//     <sprite picture="glow" size="2 2" pivot="0.5 0.5" facing="front|up|camera" blend="normal|add" repeat="false"/>
//
// and the attributes of a Drawable. Without "size" it has the picture's; without a picture it is a plain rectangle.
// "pivot" is the point at the node, from the picture's top left. "front" stands in the node's x-y plane, as effects in
// the UI want it. "up" lies flat with the picture's top along +z. "camera" always faces the viewer, turned only by the
// node's own angle about z.
//
// For lines: however the node is scaled, a nine-slice picture keeps the proportions of its ends, and with "repeat" a
// picture keeps its own and repeats from bottom to top. boldness="2" doubles the opacity of its colour, for a
// thin line that would be lost in a faint tint.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace engine {

class Sprite : public Drawable {
public:
    Sprite(const Element& data, Bundle& bundle);

    Vec2 size;

    bool describe(Figure& figure, const Viewpoint& viewpoint) const override;

private:
    enum class Facing { Front, Up, Camera };

    Mat4 placed(const Mat4& nodeMatrix, const Viewpoint& viewpoint) const;
    Mesh card(Vec2 drawnSize) const;

    Material material_;
    std::shared_ptr<const Picture> picture_;
    Vec2 pivot_;
    Facing facing_;
    float boldness_;
};

}  // namespace engine
