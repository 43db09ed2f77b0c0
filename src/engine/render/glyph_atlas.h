// The pictures of the glyphs in use, in a few textures that all text shares.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/core/handle.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace engine {

/// Glyphs are white, to be tinted. When every page is full the oldest is dropped, and what is still wanted of it is
/// rasterised again.
class GlyphAtlas : public Service<GlyphAtlas> {
public:
    static constexpr int kPageSize = 1024;
    static constexpr size_t kMostPages = 4;
    /// Larger text is drawn magnified.
    static constexpr float kLargestEm = 256;

    /// In pixels.
    struct Key {
        GlyphId glyph;
        float em;
        /// How far the shape is grown; 0 for the glyph itself.
        float outline;

        auto operator<=>(const Key&) const = default;
    };

    struct Sprite {
        /// None for a blank. It stays in memory until the next frame ends.
        const Texture* texture = nullptr;
        Rect source;
        /// In pixels from the pen.
        Rect area;
    };

    Sprite sprite(const Key& key);

private:
    struct Page : Tracked {
        Texture texture{Bitmap({kPageSize, kPageSize}, 1)};
    };
    /// A row of the newest page, filled from the left.
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    Sprite add(const Coverage& shape);
    glm::ivec2 reserve(PixelSize size);
    void turnPage();

    std::map<Key, Sprite> sprites_;
    std::deque<std::unique_ptr<Page>> pages_;
    std::vector<Shelf> shelves_;
    int shelvesEnd_ = kPageSize;
};

}  // namespace engine
