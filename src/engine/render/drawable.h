// The base of the components that can be seen. Each of them takes these attributes:
//
//     color="#RRGGBBAA"   multiplies whatever it shows
//     order="1"           higher orders are painted later; within one, solid things first and then far to near
//     still="true"        it hardly ever changes (the table, the room): see gl/scene_painter.h
//
// Still things are painted before all others whatever their order, and get smooth edges for free.
#pragma once

#include "engine/render/shot.h"
#include "engine/scene/component.h"

namespace engine {

/// Seen while it is enabled and its node is active.
class Drawable : public Component {
public:
    Color color = kWhite;
    int order = 0;
    bool still = false;

    /// `figure` comes with the node's matrix and the colour. Gives it its form, or returns false to show nothing.
    virtual bool describe(Figure& figure, const Viewpoint& viewpoint) const = 0;

protected:
    Drawable() = default;
    explicit Drawable(const Element& data, Color usualColor = kWhite);
};

/// How much a matrix stretches each of its axes.
Vec3 scaleOf(const Mat4& matrix);

/// A matrix at the same place and of the same scale, whose x and y axes are the viewer's.
Mat4 facingViewer(const Mat4& matrix, const Viewpoint& viewpoint);

}  // namespace engine
