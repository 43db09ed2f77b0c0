#include "engine/render/shot.h"

#include <algorithm>
#include <tuple>

#include "engine/render/animation.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Shapes whose distances differ by less than this keep the order of the tree.
constexpr double kSameDistance = 1e-3;

void visit(Shot& shot, const Node& node, const Mat4& parentMatrix, LayerMask layers, Color tint) {
    const bool seen = node.layer & layers;
    if (!node.active() || (node.children().empty() && (!seen || node.components().empty()))) return;
    if (const auto* animation = node.get<Animation>()) tint *= animation->tint();
    if (tint.a <= 0) return;

    const Mat4 matrix = parentMatrix * node.drawnLocalMatrix();
    for (const auto& component : node.components()) {
        const auto* drawable = seen && component->enabled() ? dynamic_cast<const Drawable*>(component.get()) : nullptr;
        if (!drawable) continue;
        Shape shape{{}, matrix, drawable->color * tint, drawable->order, drawable->still};
        if (shape.color.a > 0 && drawable->describe(shape, shot.viewpoint)) shot.shapes.push_back(std::move(shape));
    }
    for (const auto& child : node.children()) {
        if (!child->offCamera) visit(shot, *child, matrix, layers, tint);
    }
}

/// Whether no pixel of it mixes with what lies behind, not even at its edge.
bool opaque(const Shape& shape) {
    const auto* surface = std::get_if<Shape::Surface>(&shape.form);
    return surface && shape.solid() && !surface->material.roundOutline && shape.color.a >= 1;
}

}  // namespace

bool Shape::solid() const {
    if (const auto* surface = std::get_if<Surface>(&form))
        return surface->material.blending == Material::Blending::Solid;
    return std::holds_alternative<Ball>(form);
}

void Shot::gather(const Node& root, LayerMask layers, Color tint) {
    visit(*this, root, Mat4(1), layers, tint);
    std::ranges::stable_sort(shapes, {}, [&](const Shape& shape) {
        const double distance = std::round((viewpoint.view * shape.matrix[3]).z / kSameDistance);
        // Opaque shapes go nearest first, which spares shading what they hide.
        return opaque(shape) ? std::tuple(shape.order, 0, distance) : std::tuple(shape.order, 1, -distance);
    });
}

}  // namespace engine
