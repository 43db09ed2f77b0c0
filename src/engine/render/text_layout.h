// A text set in lines, ready to draw. A widget keeps one for as long as its text, style and width stay the same.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };

/// Lengths are in UI units.
struct TextStyle {
    float size = 32;
    Color color = kWhite;
    /// With it, each line fades from `color` at its top to this.
    std::optional<Color> bottomColor;
    /// How far the outline reaches beyond the glyphs; about a tenth of the size suits text over art.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The offset of a copy in the outline's colour that lies under the text.
    Vec2 drop{0, 0};
    TextAlign align = TextAlign::Left;
    /// Extra room between lines.
    float lineSpacing = 0;
    /// Whether `<color=#f90>...</color>` colours a stretch. Leave it off for what a player typed.
    bool markup = false;

    /// The glyphs sit optically centred in this.
    float lineHeight() const { return size * 1.25f; }
    bool operator==(const TextStyle&) const = default;
};

/// The origin is the top left corner of `size()`, inside which the lines are aligned; the owner aligns that block in
/// its own box. Outline and drop take no room.
class TextLayout {
public:
    /// Lines end at "\n" and, with a `wrapWidth`, where they would grow wider than that.
    TextLayout(std::string_view text, const TextStyle& style, float wrapWidth = 0);

    /// As wide as the widest line. An empty text is one line high.
    Vec2 size() const { return size_; }
    /// The top of a caret before that byte of the text; it is `TextStyle::lineHeight()` high.
    Vec2 caretAt(size_t byteOffset) const;

    void draw(DrawList& list, const Affine& unitsToPixels, Color tint = kWhite, bool grey = false) const;

private:
    struct Letter {
        char32_t character;
        size_t byteOffset;
        std::optional<Color> color;
        /// None for a control character.
        std::optional<GlyphId> glyph;
        float advance = 0;
        /// Its left edge and the top of its line.
        Vec2 position{0, 0};
    };

    void read(std::string_view text);
    size_t endOfLine(size_t first, float wrapWidth) const;
    void place(float wrapWidth);

    TextStyle style_;
    /// The last one is a line end, which stands for the end of the text.
    std::vector<Letter> letters_;
    Vec2 size_{0, 0};
    /// Pixels to a unit at the last draw, and its real time: by these a scale animation is recognised.
    mutable float lastScale_ = 0;
    mutable std::optional<double> lastDrawTime_;
};

}  // namespace engine
