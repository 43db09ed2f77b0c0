/*
 * Finds, measures and rasterises the glyphs of one font face through FreeType, and thickens
 * finished shapes. `glyphOf` gives the index that the other lookups take. `rasterise` resizes the
 * shared face and copies the pixels out, because the next load overwrites them; `grown` works on
 * such a copy alone.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr FT_Long kSimplifiedChineseFace = 2;
constexpr float kSizeFractions = 64;
constexpr std::uint8_t kFull = 255;

bool isInterior(const Coverage& shape, int x, int y) {
    // The AND of five bytes is 255 only if each of them is. Pixels on the border count as edge.
    return x > 0 && y > 0 && x + 1 < shape.size.x && y + 1 < shape.size.y &&
           (shape.at(x, y) & shape.at(x - 1, y) & shape.at(x + 1, y) & shape.at(x, y - 1) & shape.at(x, y + 1)) ==
               kFull;
}

}  // namespace

// Stamps a soft disc along the edge. FreeType's stroker leaves holes where the strokes of a character crowd.
Coverage Coverage::grown(float radius) const {
    if (values.empty()) return {};
    const int reach = int(std::ceil(radius));
    const int across = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        // Left unclamped until the pixel's own coverage is added. At radius 2 the corner of the
        // disc holds -211: a full edge pixel makes that 44, a half covered one nothing.
        for (int x = -reach; x <= reach; ++x) disc.push_back(int((radius - std::hypot(x, y)) * kFull));
    }

    Coverage result{offset - reach, size + 2 * reach};
    result.values.resize(size_t(result.size.x) * result.size.y);
    const auto stamp = [&](int left, int top, int covered) {
        for (int y = 0; y < across; ++y) {
            std::uint8_t* row = &result.at(left, top + y);
            // The lower limit is what the row already holds, so overlapping stamps keep the
            // greater value.
            for (int x = 0; x < across; ++x) row[x] = std::clamp<int>(disc[y * across + x] + covered, row[x], kFull);
        }
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (isInterior(*this, x, y)) {
                // Stamps from the edge may not reach this deep, so the inside is filled directly,
                // with one write instead of a disc.
                result.at(x + reach, y + reach) = kFull;
            } else if (at(x, y) > 0) {
                stamp(x, y, at(x, y));
            }
        }
    }
    return result;
}

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Frees the face along with the library, also when the constructor of `Font` throws.
    ~Face() { FT_Done_FreeType(library); }
};

Font::Font() : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) ||
        FT_New_Face(face_->library, CUEBRIGHT_FONT, kSimplifiedChineseFace, &face_->face)) {
        throw FatalError(CUEBRIGHT_FONT ": cannot read the font");
    }
}

// Defined here because `unique_ptr` needs the whole of `Face` to delete it.
Font::~Font() = default;

GlyphId Font::glyphOf(char32_t character) const { return FT_Get_Char_Index(face_->face, character); }

float Font::advanceOf(GlyphId glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face_->face, glyph, FT_LOAD_NO_SCALE, &advance);
    return float(advance) / face_->face->units_per_EM;
}

Coverage Font::rasterise(GlyphId glyph, float pixelsPerEm) {
    const FT_Face face = face_->face;
    // FreeType takes sizes in 64ths of a pixel: 20.5 pixels become 1312. A width of 0 follows the
    // height.
    FT_Size_RequestRec size{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .height = std::lround(pixelsPerEm * kSizeFractions)};
    // Light hinting sharpens the many level strokes of Chinese and leaves the widths alone.
    if (FT_Request_Size(face, &size) || FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage shape{{face->glyph->bitmap_left, -face->glyph->bitmap_top}, {bitmap.width, bitmap.rows}};
    for (int y = 0; y < shape.size.y; ++y) {
        // Rows may be padded, so they are found by pitch, not width.
        const std::uint8_t* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
        shape.values.insert(shape.values.end(), row, row + shape.size.x);
    }
    return shape;
}

}  // namespace engine
