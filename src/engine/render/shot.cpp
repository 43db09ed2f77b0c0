/*
 * Turns a node tree into a flat list of figures in painting order. One walk goes from parent to
 * child, multiplying matrix and tint on the way, and lets enabled Drawables on the wanted layers
 * fill in a Figure. The list is then sorted by order, opacity and distance. Both steps read the
 * shot's viewpoint, so it must be set before gathering.
 */
#include "engine/render/shot.h"

#include <algorithm>
#include <tuple>

#include "engine/render/animation.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Figures whose distances differ by less than this keep the order of the tree.
constexpr double kSameDistance = 1e-3;

void visit(Shot& shot, const Node& node, const Mat4& parentMatrix, LayerMask layers, Color tint) {
    const bool seen = node.layer & layers;
    // A node off the wanted layers is still walked when it has children, since each child is
    // tested by its own layer.
    if (!node.active() || (node.children().empty() && (!seen || node.components().empty()))) return;
    if (const auto* animation = node.get<Animation>()) tint *= animation->tint();
    // The tint is handed down as a factor, so at zero opacity everything below would be invisible
    // too.
    if (tint.a <= 0) return;

    const Mat4 matrix = parentMatrix * node.drawnLocalMatrix();
    for (const auto& component : node.components()) {
        const auto* drawable = seen && component->enabled() ? dynamic_cast<const Drawable*>(component.get()) : nullptr;
        if (!drawable) continue;
        Figure figure{{}, matrix, drawable->color * tint, drawable->order, drawable->still};
        if (figure.color.a > 0 && drawable->describe(figure, shot.viewpoint)) shot.figures.push_back(std::move(figure));
    }
    for (const auto& child : node.children()) {
        if (!child->offCamera) visit(shot, *child, matrix, layers, tint);
    }
}

/// Whether no pixel of it mixes with what lies behind, not even at its edge.
bool opaque(const Figure& figure) {
    const auto* surface = std::get_if<Figure::Surface>(&figure.form);
    return surface && figure.solid() && !surface->material.roundOutline && figure.color.a >= 1;
}

}  // namespace

bool Figure::solid() const {
    if (const auto* surface = std::get_if<Surface>(&form))
        return surface->material.blending == Material::Blending::Solid;
    return std::holds_alternative<Ball>(form);
}

void Shot::gather(const Node& root, LayerMask layers, Color tint) {
    visit(*this, root, Mat4(1), layers, tint);
    std::ranges::stable_sort(figures, {}, [&](const Figure& figure) {
        // Rounding to whole steps keeps the comparison consistent, which a plain tolerance would
        // not: 5.0001 and 5.0004 both become 5000, and the stable sort leaves them in tree order.
        const double distance = std::round((viewpoint.view * figure.matrix[3]).z / kSameDistance);
        // Opaque figures go nearest first, which spares shading what they hide.
        return opaque(figure) ? std::tuple(figure.order, 0, distance) : std::tuple(figure.order, 1, -distance);
    });
}

void Shot::addPictures(std::vector<const Texture*>& pictures) const {
    for (const Figure& figure : figures) {
        const Texture* texture = nullptr;
        if (const auto* surface = std::get_if<Figure::Surface>(&figure.form)) texture = surface->material.texture.get();
        if (const auto* ball = std::get_if<Figure::Ball>(&figure.form)) texture = ball->texture.get();
        if (texture) pictures.push_back(texture);
    }
}

}  // namespace engine
