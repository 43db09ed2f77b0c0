#include "engine/ui/image.h"

#include "engine/ui/markup.h"
#include "engine/ui/package.h"

namespace engine::ui {
namespace {

/// Adds the part of a whole picture at `placed` that lies inside `shown`.
void addCut(DrawList& list, DrawList::Quad quad, const Rect& placed, const Rect& shown) {
    quad.area = placed.intersect(shown);
    if (quad.area.empty()) return;
    quad.source = {(quad.area.origin - placed.origin) / placed.size, quad.area.size / placed.size};
    list.items.emplace_back(quad);
}

void addSlices(DrawList& list, DrawList::Quad quad, const Picture& picture, const Rect& target) {
    const Vec2 before = picture.stretch->origin;
    const Vec2 after = picture.size - picture.stretch->end();
    // Borders that do not fit give way.
    const Vec2 squeeze = glm::min(target.size / glm::max(before + after, 1.0f), 1.0f);
    const Vec2 to[] = {target.origin, target.origin + before * squeeze, target.end() - after * squeeze, target.end()};
    const Vec2 from[] = {{0, 0}, before / picture.size, picture.stretch->end() / picture.size, {1, 1}};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                const Vec2 origin{lines[column].x, lines[row].y};
                return Rect{origin, Vec2(lines[column + 1].x, lines[row + 1].y) - origin};
            };
            quad.area = cell(to);
            quad.source = cell(from);
            if (!quad.area.empty()) list.items.emplace_back(quad);
        }
    }
}

}  // namespace

void Graphic::read(const Markup& markup) {
    Widget::read(markup);
    markup.read("amount", amount);
    markup.read("additive", additive);
    markup.read("from", from,
                {{"left", Side::Left}, {"right", Side::Right}, {"top", Side::Top}, {"bottom", Side::Bottom}});
}

Rect Graphic::filledPartOf(Rect whole) const {
    const int axis = from == Side::Top || from == Side::Bottom;
    const float missing = whole.size[axis] * (1 - std::clamp(amount, 0.0f, 1.0f));
    whole.size[axis] -= missing;
    if (from == Side::Right || from == Side::Bottom) whole.origin[axis] += missing;
    return whole;
}

DrawList::Quad Graphic::quad(const Brush& brush, Color top, Color bottom) const {
    const Color fade{1, 1, 1, brush.alpha};
    return {.transform = brush.toPixels,
            .top = top * fade,
            .bottom = bottom * fade,
            .blend = additive ? Blend::Add : Blend::Normal,
            .grey = brush.grey};
}

void Shape::read(const Markup& markup) {
    Graphic::read(markup);
    markup.read("color", color);
    markup.read("bottomColor", bottomColor);
}

void Shape::paint(const Brush& brush) const {
    DrawList::Quad filled = quad(brush, color, bottomColor.value_or(color));
    filled.area = filledPartOf(area());
    if (!filled.area.empty() && (filled.top.a > 0 || filled.bottom.a > 0)) brush.list.items.emplace_back(filled);
}

void Image::setPicture(std::shared_ptr<const Picture> picture) {
    picture_ = std::move(picture);
    if (picture_) setNaturalSize(picture_->size);
}

void Image::setPicture(const std::string& package, const std::string& pictureName) {
    setPicture(Packages::get().picture(package, pictureName));
}

void Image::read(const Markup& markup) {
    Graphic::read(markup);
    markup.read("tint", tint);
    markup.read("tile", tiled);
    markup.read("flip", flipX, {{"none", false}, {"x", true}, {"y", false}, {"both", true}});
    markup.read("flip", flipY, {{"none", false}, {"x", false}, {"y", true}, {"both", true}});
    if (markup.element.has("picture")) setPicture(markup.picture("picture"));
}

void Image::paint(const Brush& brush) const {
    if (!picture_ || picture_->size.x <= 0 || picture_->size.y <= 0) return;
    const Rect whole = pictureArea();
    const Affine mirror = Affine::of(size() * Vec2(flipX, flipY), 0, {flipX ? -1 : 1, flipY ? -1 : 1});
    const Rect shown = mirror.bounds(filledPartOf(whole));

    DrawList::Quad piece = quad(brush, tint, tint);
    piece.texture = picture_->texture.get();
    piece.transform = piece.transform * mirror;

    if (tiled) {
        const Vec2 step = picture_->size;
        for (float y = whole.origin.y; y < shown.end().y; y += step.y) {
            for (float x = whole.origin.x; x < shown.end().x; x += step.x)
                addCut(brush.list, piece, {{x, y}, step}, shown);
        }
    } else if (picture_->stretch) {
        addSlices(brush.list, piece, *picture_, shown);
    } else {
        addCut(brush.list, piece, whole, shown);
    }
}

Rect Loader::pictureArea() const {
    const Vec2 ratio = size() / picture()->size;
    const Vec2 fitted = picture()->size * std::min(ratio.x, ratio.y);
    return {(size() - fitted) / 2.0f, fitted};
}

}  // namespace engine::ui
