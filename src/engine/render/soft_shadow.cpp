/*
 * Flattens a ball or rod onto its plane: describe() takes the caster's two ends into the world,
 * fades the colour by their height, slides both ends along the light, and replaces the figure's
 * matrix with one that starts at the first end and points +z at the second.
 */
#include "engine/render/soft_shadow.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/io/element.h"

namespace engine {
namespace {

constexpr Color kUsualColor{0, 0, 0, 0.5f};
/// Keeps the shadow clear of the surface that it falls on.
constexpr double kLift = 0.01;
/// A light lower than this would throw shadows without end.
constexpr double kLowestLight = 0.2;

}  // namespace

SoftShadow::SoftShadow(const Element& data)
    : Drawable(data, kUsualColor),
      plane_(data.get<double>("plane")),
      to_(data.get("to", kZero)),
      radii_(data.get<float>("radius"), data.get("toRadius", data.get<float>("radius"))),
      blur_(data.get("blur", 0.3f)),
      fade_(data.get("fade", 1.0)) {
    if (blur_ <= 0 || fade_ <= 0) data.fail("a shadow's blur and fade must be above 0");
}

bool SoftShadow::describe(Figure& figure, const Viewpoint& viewpoint) const {
    const Vec3 from = figure.matrix[3];
    const Vec3 to = figure.matrix * glm::dvec4(to_, 1);
    const Vec2 radii = radii_ * float(scaleOf(figure.matrix).x);
    // Measured from the lowest point of either end, and negative once sunk in. With a fade of
    // 0.75, a gap of 0.3 leaves 1 - 0.4 = 0.6 of the opacity.
    const double gap = std::min(from.y - radii.x, to.y - radii.y) - plane_;
    figure.color.a *= float(1 - std::abs(gap) / fade_);

    const Vec3 toLight = viewpoint.toWorld(viewpoint.toLight);
    const auto thrown = [&](const Vec3& point) {
        const Vec3 fallen = point - toLight * (point.y - plane_) / std::max(toLight.y, kLowestLight);
        return Vec3(fallen.x, plane_ + kLift, fallen.z);
    };
    const Vec3 along = thrown(to) - thrown(from);
    // Both ends lie at one height, so a turn about the vertical is enough. For a ball they
    // coincide, and atan2(0, 0) gives no turn.
    figure.matrix = glm::rotate(glm::translate(Mat4(1), thrown(from)), std::atan2(along.x, along.z), kUp);
    figure.form = Figure::Shadow{float(glm::length(along)), radii, blur_};
    return figure.color.a > 0;
}

}  // namespace engine
