/*
 * Reads the attributes that visible components share, and rebuilds matrices so that a figure can
 * face the viewer.
 */
#include "engine/render/drawable.h"

#include "engine/io/element.h"

namespace engine {

Drawable::Drawable(const Element& data, Color usualColor)
    : color(data.get("color", usualColor)), order(data.get("order", 0)), still(data.get("still", false)) {}

Vec3 scaleOf(const Mat4& matrix) { return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])}; }

Mat4 facingViewer(const Mat4& matrix, const Viewpoint& viewpoint) {
    const Vec3 scale = scaleOf(matrix);
    // The node's own turn is dropped: only its scale and the last column, its position, carry
    // over.
    return {{viewpoint.toWorld(kRight) * scale.x, 0},
            {viewpoint.toWorld(kUp) * scale.y, 0},
            {viewpoint.toWorld(kForward) * scale.z, 0},
            matrix[3]};
}

}  // namespace engine
