/*
 * Turns a picture or a plain rectangle into a flat mesh for a shot. describe() first turns the
 * node's matrix the way the card faces, then measures the card as drawn, since the cuts for
 * nine-slice and repeating pictures depend on its final proportions. The mesh is built anew on
 * each call, in the node's units, and the matrix does the scaling.
 */
#include "engine/render/sprite.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/io/bundle.h"
#include "engine/io/element.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A line across the card: how far along the card it lies, and how far along the picture, both from 0 to 1.
struct Cut {
    Vec2 card;
    Vec2 picture;
};

std::vector<Cut> nineSliceCuts(const Picture& picture, Vec2 drawnSize) {
    const Vec2 stretching = drawnSize / picture.size;
    // Borders take the smaller stretch on both axes. A picture 30 x 10 drawn 90 x 10 stretches by
    // (3, 1), so the share is (1/3, 1); a border of 10 then covers 1/9 of the card, again 10 wide.
    const Vec2 borderShare = std::min(stretching.x, stretching.y) / stretching;
    const Vec2 from = picture.stretch->origin / picture.size;
    const Vec2 to = picture.stretch->end() / picture.size;
    return {{Vec2(0), Vec2(0)}, {from * borderShare, from}, {1.0f - (1.0f - to) * borderShare, to}, {Vec2(1), Vec2(1)}};
}

}  // namespace

Sprite::Sprite(const Element& data, Bundle& bundle)
    : Drawable(data),
      material_(Material::readCard(data, bundle)),
      picture_(material_.texture ? bundle.load<Picture>(data.text("picture")) : nullptr),
      pivot_(data.get("pivot", Vec2(0.5f))),
      facing_(
          data.choice<Facing>("facing", {{"front", Facing::Front}, {"up", Facing::Up}, {"camera", Facing::Camera}})),
      boldness_(data.get("boldness", 1.0f)) {
    size = picture_ ? data.get("size", picture_->size) : data.get<Vec2>("size");
    // card() reads picture_ unchecked when this is set.
    material_.repeats = picture_ && data.get("repeat", false);
}

Mat4 Sprite::placed(const Mat4& nodeMatrix, const Viewpoint& viewpoint) const {
    if (facing_ == Facing::Front) return nodeMatrix;
    // The card's y becomes the node's z; negating the third axis keeps the matrix a turn and not a
    // mirror image.
    if (facing_ == Facing::Up) return {nodeMatrix[0], nodeMatrix[2], -nodeMatrix[1], nodeMatrix[3]};
    Viewpoint turned = viewpoint;
    turned.view = glm::rotate(Mat4(1), -glm::radians(node().localEuler().z), kForward) * viewpoint.view;
    return facingViewer(nodeMatrix, turned);
}

Mesh Sprite::card(Vec2 drawnSize) const {
    std::vector<Cut> cuts{{Vec2(0), Vec2(0)}, {Vec2(1), Vec2(1)}};
    if (material_.repeats) {
        // The bottom stays at 1 and the top goes below 0: a square picture on a card 1 wide and 3
        // high runs from -2 to 1, three whole copies.
        cuts.front().picture.y = 1 - drawnSize.y / drawnSize.x * picture_->size.x / picture_->size.y;
    } else if (picture_ && picture_->stretch) {
        cuts = nineSliceCuts(*picture_, drawnSize);
    }
    std::vector<Vertex> rows;
    for (const Cut& row : cuts) {
        for (const Cut& column : cuts) {
            const Vec2 at = (Vec2(column.card.x, row.card.y) - pivot_) * size;
            rows.push_back({.position = {at.x, -at.y, 0}, .uv = {column.picture.x, row.picture.y}});
        }
    }
    Mesh mesh;
    mesh.addGrid(rows, cuts.size());
    return mesh;
}

bool Sprite::describe(Figure& figure, const Viewpoint& viewpoint) const {
    figure.color.a = std::min(figure.color.a * boldness_, 1.0f);
    figure.matrix = placed(figure.matrix, viewpoint);
    const Vec2 drawnSize = glm::abs(size) * Vec2(scaleOf(figure.matrix));
    // card() divides by these sizes, so an empty card must stop here.
    if (drawnSize.x == 0 || drawnSize.y == 0) return false;
    figure.form = Figure::Surface{std::make_shared<const Mesh>(card(drawnSize)), material_};
    return true;
}

}  // namespace engine
