/*
 * Describes a ball of radius 1 and puts its real radius into the matrix, where it multiplies with
 * the node's own scale.
 */
#include "engine/render/sphere.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/io/element.h"

namespace engine {

Sphere::Sphere(const Element& data, Bundle& bundle)
    : Drawable(data),
      radius(data.get<double>("radius")),
      gloss(data.get("gloss", 1.0f)),
      texture(textureNamedBy(data, bundle)) {}

bool Sphere::describe(Figure& figure, const Viewpoint&) const {
    figure.form = Figure::Ball{texture, gloss};
    figure.matrix = glm::scale(figure.matrix, Vec3(radius));
    // A ball scaled to nothing is left out.
    return scaleOf(figure.matrix).x > 0;
}

}  // namespace engine
