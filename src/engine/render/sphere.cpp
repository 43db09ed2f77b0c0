#include "engine/render/sphere.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/io/element.h"

namespace engine {

Sphere::Sphere(const Element& data, Bundle& bundle)
    : Drawable(data),
      radius(data.get<double>("radius")),
      gloss(data.get("gloss", 1.0f)),
      texture(textureNamedBy(data, bundle)) {}

bool Sphere::describe(Shape& shape, const Viewpoint&) const {
    shape.form = Shape::Ball{texture, gloss};
    shape.matrix = glm::scale(shape.matrix, Vec3(radius));
    return scaleOf(shape.matrix).x > 0;
}

}  // namespace engine
