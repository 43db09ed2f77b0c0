/*
 * Finds a glyph's picture by its key, and on a miss rasterises it, packs it into the newest page
 * and remembers where it lies. Pages fill in shelves, rows of one height each. Sprites point into
 * pages without owning them, so a page's sprites are forgotten before it is dropped.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>

namespace engine {
namespace {

/// Clear pixels round each glyph, so that filtering fades its edge and picks up no neighbour.
constexpr int kMargin = 1;
/// Glyphs whose heights are this close share a shelf.
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas::Sprite GlyphAtlas::sprite(const Key& key) {
    if (const auto known = sprites_.find(key); known != sprites_.end()) return known->second;
    const Coverage shape = Font::get().rasterise(key.glyph, key.em);
    const Sprite added = add(key.outline > 0 ? shape.grown(key.outline) : shape);
    sprites_.emplace(key, added);
    return added;
}

GlyphAtlas::Sprite GlyphAtlas::add(const Coverage& shape) {
    const PixelSize size = shape.size + 2 * kMargin;
    // Blank and oversized shapes get an empty sprite, which sprite() remembers like any other.
    if (shape.values.empty() || std::max(size.x, size.y) > kPageSize) return {};

    const glm::ivec2 corner = reserve(size);
    Texture& texture = pages_.back()->texture;
    Bitmap& bitmap = texture.edit(corner.y, corner.y + size.y);
    for (int y = 0; y < shape.size.y; ++y) {
        for (int x = 0; x < shape.size.x; ++x) {
            *bitmap.at(corner.x + kMargin + x, corner.y + kMargin + y) = shape.at(x, y);
        }
    }
    return {&texture, {Vec2(corner) / float(kPageSize), Vec2(size) / float(kPageSize)}, {shape.offset - kMargin, size}};
}

glm::ivec2 GlyphAtlas::reserve(PixelSize size) {
    // Rounded up to a multiple of 8: a glyph 13 pixels high takes 15 with its margins and goes on
    // a shelf of 16.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& each) { return each.height == height && each.next.x + size.x <= kPageSize; });
    if (shelf == shelves_.end()) {
        // shelvesEnd_ starts at kPageSize, so the very first glyph turns a page too, and add()
        // finds one in pages_.
        if (shelvesEnd_ + height > kPageSize) turnPage();
        shelf = shelves_.insert(shelves_.end(), {{0, shelvesEnd_}, height});
        shelvesEnd_ += height;
    }
    return std::exchange(shelf->next, shelf->next + glm::ivec2(size.x, 0));
}

void GlyphAtlas::turnPage() {
    if (pages_.size() == kMostPages) {
        const Texture* oldest = &pages_.front()->texture;
        // Blanks go as well, since they have no page to leave with.
        std::erase_if(sprites_,
                      [&](const auto& entry) { return !entry.second.texture || entry.second.texture == oldest; });
        Graveyard::get().bury(std::move(pages_.front()));  // This frame's list may point to it.
        pages_.pop_front();
    }
    pages_.push_back(std::make_unique<Page>());
    shelves_.clear();
    shelvesEnd_ = 0;
}

}  // namespace engine
