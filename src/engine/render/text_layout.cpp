/*
 * Sets a text as a list of letters and later paints them as quads from the glyph atlas. The
 * constructor reads the text into letters with byte offset, colour and advance, then breaks them
 * into lines and places them in UI units. draw() picks a size to rasterise at, depending on
 * whether the scale is at rest, and queues drop, outline and fill in that order. The list ends
 * with a newline letter, without which endOfLine() would run past the end and caretAt() would have
 * nothing to clamp to.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/utf8.h"
#include "engine/io/element.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/line_breaking.h"

namespace engine {
namespace {

constexpr std::string_view kColorTag = "<color=";
constexpr std::string_view kColorEndTag = "</color>";
/// A text must fit a box of its own measured width, whatever the rounding.
constexpr float kWidthTolerance = 0.01f;
/// The stretch over which a gradient runs, in ems about the optical centre.
constexpr float kGradientHeight = 0.9f;
/// In pixels to the em.
constexpr float kSmallestVisible = 1;
constexpr float kSmallestRung = 16;
constexpr float kRungsPerDoubling = 2;
/// In seconds. Draws further apart than this, such as two screenshots, are no animation.
constexpr double kLongestAnimationStep = 0.1;

/// Takes a colour tag off the front of the text, if one is there, and applies it to the open colours.
bool takeTag(std::string_view& text, std::vector<Color>& open) {
    // A closing tag with no colour open falls through and is set as plain text, as is an opening
    // tag that is unfinished or whose colour cannot be parsed.
    if (text.starts_with(kColorEndTag) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(kColorEndTag.size());
        return true;
    }
    if (!text.starts_with(kColorTag)) return false;
    const size_t end = text.find('>');
    if (end == text.npos) return false;
    const auto color = parseColor(text.substr(kColorTag.size(), end - kColorTag.size()));
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

float shareOfSlack(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1; }

float toQuarters(float pixels) { return std::round(pixels * 4) / 4; }

/// The next size up on a coarse ladder, so that an animation rasterises only a few.
float rungAbove(float em) {
    // Rungs lie a factor of about 1.41 apart, from 16 up: an em of 20 gives log2 4.32, doubled
    // 8.64, rounded up 9, halved 4.5, and so 22.6.
    return std::exp2(std::ceil(std::log2(std::max(em, kSmallestRung)) * kRungsPerDoubling) / kRungsPerDoubling);
}

/// How a text's glyphs get from the atlas to the screen.
struct Raster {
    /// Text that rests upright is rasterised at its very size and set on whole pixels, which keeps it crisp.
    Raster(float size, const Affine& unitsToPixels, float scale, bool resting) {
        const float wanted = size * scale;
        const bool upright = unitsToPixels.xAxis == Vec2(scale, 0) && unitsToPixels.yAxis == Vec2(0, scale);
        snapped = resting && upright && wanted <= GlyphAtlas::kLargestEm;
        em = std::min(resting ? toQuarters(wanted) : rungAbove(wanted), GlyphAtlas::kLargestEm);
        texelsPerUnit = snapped ? scale : em / size;
        // Letters are placed in texels, so unless these match pixels the matrix must undo their
        // scale. In an animation, size 32 at scale 1.5 wants 48 and takes the rung 64, if the
        // atlas goes that far; at 2 texels a unit, the matrix scales by 1/2 and 1.5, back to 48.
        toPixels = snapped ? Affine::of(glm::round(unitsToPixels.origin))
                           : unitsToPixels * Affine::of({0, 0}, 0, Vec2(1 / texelsPerUnit));
    }

    Vec2 texels(Vec2 units) const { return snapped ? glm::round(units * texelsPerUnit) : units * texelsPerUnit; }

    bool snapped;
    float em;
    float texelsPerUnit;
    Affine toPixels;
};

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth) : style_(style) {
    read(text);
    place(wrapWidth);
}

void TextLayout::read(std::string_view text) {
    const Font& font = Font::get();
    std::vector<Color> colors;
    for (std::string_view rest = text; !rest.empty();) {
        if (style_.markup && takeTag(rest, colors)) continue;
        const size_t offset = text.size() - rest.size();
        Letter& letter = letters_.emplace_back(Letter{takeCharacter(rest), offset});
        if (letter.character == '\t') letter.character = ' ';
        // Control characters keep no glyph and no advance; a newline still ends its line in
        // endOfLine().
        if (letter.character < ' ') continue;
        if (!colors.empty()) letter.color = colors.back();
        letter.glyph = font.glyphOf(letter.character);
        letter.advance = font.advanceOf(*letter.glyph) * style_.size;
    }
    letters_.push_back({'\n', text.size()});
}

size_t TextLayout::endOfLine(size_t first, float wrapWidth) const {
    std::optional<size_t> lastBreak;
    float width = 0;
    for (size_t i = first;; ++i) {
        const Letter& letter = letters_[i];
        if (letter.character == '\n') return i + 1;
        width += letter.advance;
        // A line takes at least its first letter, however narrow the wrap, or place() would never
        // get on. Spaces add width but do not start a new line themselves.
        if (wrapWidth <= 0 || i == first || letter.character <= ' ') continue;
        if (mayBreakBetween(letters_[i - 1].character, letter.character)) lastBreak = i;
        // Where no break was allowed, the word itself is cut: "abcd" with letters 10 wide in a
        // width of 30 gives "abc" and "d".
        if (width > wrapWidth + kWidthTolerance) return lastBreak.value_or(i);
    }
}

void TextLayout::place(float wrapWidth) {
    const float share = shareOfSlack(style_.align);
    float top = 0;
    for (size_t first = 0, end; first < letters_.size(); first = end) {
        end = endOfLine(first, wrapWidth);
        const bool wrapped = letters_[end - 1].character != '\n';
        float pen = 0;
        float width = 0;
        for (size_t i = first; i < end; ++i) {
            letters_[i].position = {pen, top};
            pen += letters_[i].advance;
            // The spaces at which a line wraps hang outside it.
            if (!wrapped || letters_[i].character != ' ') width = pen;
        }
        // Each line is first set about x = 0, because the widest is known only at the end.
        // Centred, a line of 60 moves left by 30 and, with a widest of 100, right by 50, so it
        // starts at 20.
        for (size_t i = first; i < end; ++i) letters_[i].position.x -= width * share;
        // Spacing goes into the next top but not the size: two lines at size 32 and spacing 4 are
        // 40 + 4 + 40 = 84 high.
        size_ = {std::max(size_.x, width), top + style_.lineHeight()};
        top = size_.y + style_.lineSpacing;
    }
    for (Letter& letter : letters_) letter.position.x += size_.x * share;
}

Vec2 TextLayout::caretAt(size_t byteOffset) const {
    const size_t offset = std::min(byteOffset, letters_.back().byteOffset);
    // Offsets rise along the list. One inside a tag or a character of several bytes goes to the
    // next letter.
    return std::ranges::lower_bound(letters_, offset, {}, &Letter::byteOffset)->position;
}

void TextLayout::draw(DrawList& list, const Affine& unitsToPixels, Color tint, bool grey) const {
    const float scale = std::max(glm::length(unitsToPixels.xAxis), glm::length(unitsToPixels.yAxis));
    const double time = now(TimeBase::Real);
    // A new scale soon after the last draw means an animation; the next draw at an unchanged scale
    // counts as resting again.
    const bool resting = scale == lastScale_ || !lastDrawTime_ || time - *lastDrawTime_ > kLongestAnimationStep;
    lastScale_ = scale;
    lastDrawTime_ = time;
    if (!(style_.size * scale >= kSmallestVisible)) return;

    const Raster raster(style_.size, unitsToPixels, scale, resting);
    const Vec2 toBaseline{0, style_.lineHeight() / 2 + Font::kOpticalCentre * style_.size};
    const auto put = [&](const Letter& letter, float outline, Vec2 shift, Color top, Color bottom) {
        if (!letter.glyph) return;
        const GlyphAtlas::Sprite sprite = GlyphAtlas::get().sprite({*letter.glyph, raster.em, outline});
        if (!sprite.texture) return;
        const auto colorAt = [&](float belowBaseline) {
            // This is 0.5 at the optical centre and reaches 0 and 1 at 0.45 em above and below it;
            // an edge further out takes the end colour.
            const float along = 0.5f + (belowBaseline / raster.em + Font::kOpticalCentre) / kGradientHeight;
            return glm::mix(top, bottom, std::clamp(along, 0.0f, 1.0f)) * tint;
        };
        // Rounded apart, so that when snapped the drop lies equally far from each letter.
        const Vec2 pen = raster.texels(letter.position + toBaseline) + raster.texels(shift);
        list.items.push_back(DrawList::Quad{.texture = sprite.texture,
                                            .transform = raster.toPixels,
                                            .area = {pen + sprite.area.origin, sprite.area.size},
                                            .source = sprite.source,
                                            .top = colorAt(sprite.area.origin.y),
                                            .bottom = colorAt(sprite.area.end().y),
                                            .grey = grey});
    };
    const auto putOutlines = [&](Vec2 shift) {
        const float outline = toQuarters(style_.outline * raster.texelsPerUnit);
        for (const Letter& letter : letters_) put(letter, outline, shift, style_.outlineColor, style_.outlineColor);
    };

    if (style_.drop != Vec2(0)) putOutlines(style_.drop);
    // The outlines of all letters come before any fill, or a letter's outline could cover its
    // neighbour.
    if (style_.outline > 0) putOutlines({0, 0});
    for (const Letter& letter : letters_) {
        // A tag's colour serves for both ends, so tagged stretches show no gradient.
        put(letter, 0, {0, 0}, letter.color.value_or(style_.color),
            letter.color.value_or(style_.bottomColor.value_or(style_.color)));
    }
}

}  // namespace engine
