// The game's one typeface. Its measures are in ems, so they hold at every size.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

using GlyphId = unsigned;

/// How much of each pixel a glyph covers, from 0 to 255, in rows from the top.
struct Coverage {
    /// Of the top left corner from the pen, y down.
    glm::ivec2 offset{0, 0};
    PixelSize size{0, 0};
    std::vector<std::uint8_t> values;

    std::uint8_t& at(int x, int y) { return values[size_t(y) * size.x + x]; }
    std::uint8_t at(int x, int y) const { return values[size_t(y) * size.x + x]; }

    /// The shape grown by `radius` pixels all round, with round corners.
    Coverage grown(float radius) const;
};

class Font : public Service<Font> {
public:
    /// Where Chinese characters, capitals and digits have their middle, above the baseline.
    static constexpr float kOpticalCentre = 0.375f;

    /// Throws FatalError when the font file cannot be read.
    Font();
    ~Font();

    /// A character that the font lacks gets its empty box.
    GlyphId glyphOf(char32_t character) const;
    float advanceOf(GlyphId glyph) const;
    Coverage rasterise(GlyphId glyph, float pixelsPerEm);

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace engine
