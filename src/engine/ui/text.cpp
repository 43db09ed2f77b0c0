/*
 * Lays out a block of text, fits it to the widget's box and draws it. Changes of text, style or
 * box drop the cached layout through `changed`, and `layout` makes it again through `setType` when
 * it is next needed. A side without a given size takes its length from the layout; a given side
 * limits it, and text that does not fit is shrunk, cut or both.
 */
#include "engine/ui/text.h"

#include "engine/ui/markup.h"

namespace engine::ui {
namespace {

constexpr float kLeastShrink = 0.6f;
constexpr float kShrinkStep = 0.05f;
/// Overflow by less than this goes unnoticed.
constexpr float kSlack = 0.5f;

}  // namespace

// Byte offsets where UTF-8 characters begin, and the end of the text; bytes of the form 10xxxxxx
// continue a character. "aé" gives 0, 1 and 3, and an empty text just 0.
std::vector<size_t> characterBounds(std::string_view text) {
    std::vector<size_t> bounds{0};
    for (size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || (text[i] & 0xC0) != 0x80) bounds.push_back(i);
    }
    return bounds;
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Text::setStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) changed();
}

void Text::setColor(Color color) {
    TextStyle coloured = style_;
    coloured.color = color;
    setStyle(coloured);
}

// Writes the fields directly and calls `changed` once, so the text is not laid out again for each
// attribute.
void Text::read(const Markup& markup) {
    Widget::read(markup);
    markup.read("text", text_);
    markup.read("fontSize", style_.size);
    markup.read("color", style_.color);
    markup.read("bottomColor", style_.bottomColor);
    markup.read("outline", style_.outline);
    markup.read("outlineColor", style_.outlineColor);
    markup.read("drop", style_.drop);
    markup.read("lineSpacing", style_.lineSpacing);
    markup.read("markup", style_.markup);
    markup.read("align", style_.align,
                {{"left", TextAlign::Left}, {"centre", TextAlign::Centre}, {"right", TextAlign::Right}});
    markup.read("valign", verticalAlign_, {{"top", 0.0f}, {"middle", 0.5f}, {"bottom", 1.0f}});
    markup.read("overflow", shrinks_, {{"shrink", true}, {"ellipsis", false}});
    markup.read("wrap", wraps_);
    markup.read("maxW", greatestWidth_);
    changed();
}

void Text::changed() {
    layout_.reset();
    if (!sizeGiven(0) || !sizeGiven(1)) setNaturalSize(layout().size());
}

void Text::resized() {
    // A new width may change the lines, and with them the height.
    if (sizeGiven(0) || sizeGiven(1)) changed();
}

const TextLayout& Text::layout() const {
    if (!layout_) layout_ = setType();
    return *layout_;
}

float Text::wrapWidth() const { return !sizeGiven(0) ? greatestWidth_ : wraps_ ? size().x : 0; }

bool Text::fits(const TextLayout& block, const TextStyle& style) const {
    // One line is never too high: boxes are often drawn tight around the glyphs.
    const Vec2 room = Vec2(size().x, std::max(size().y, style.lineHeight())) + kSlack;
    return (!sizeGiven(0) || block.size().x <= room.x) && (!sizeGiven(1) || block.size().y <= room.y);
}

TextLayout Text::setType() const {
    TextStyle style = style_;
    for (float share = 1;; share -= kShrinkStep) {
        style.size = style_.size * share;
        style.outline = style_.outline * share;
        TextLayout block(text_, style, wrapWidth());
        // A given width that is still zero would cut everything away, so the text is left whole
        // for now.
        const bool unplaced = sizeGiven(0) && size().x <= 0;
        if (unplaced || fits(block, style)) return block;
        // The sizes tried go from 1 down to 0.6 in steps of 0.05. The half step absorbs the
        // rounding of repeated subtraction, so that 0.6 is tried and nothing below it.
        if (!shrinks_ || share < kLeastShrink + kShrinkStep / 2) return cutToFit(style);
    }
}

TextLayout Text::cutToFit(const TextStyle& style) const {
    const auto cutAt = [&](size_t end) { return TextLayout(text_.substr(0, end) + "…", style, wrapWidth()); };
    const auto bounds = characterBounds(text_);
    // A binary search, which relies on longer beginnings taking more room. It starts past the
    // first bound, so one always precedes the result; if no character fits, that is 0 and the
    // ellipsis stands alone.
    const auto tooLong =
        std::partition_point(bounds.begin() + 1, bounds.end(), [&](size_t end) { return fits(cutAt(end), style); });
    return cutAt(tooLong[-1]);
}

Vec2 Text::originOf(const TextLayout& block) const {
    const float across = style_.align == TextAlign::Left ? 0 : style_.align == TextAlign::Centre ? 0.5f : 1;
    // A share of the spare room: a block of 200 centred in 300 starts at 50. A block larger than
    // the box gets a negative origin and sticks out on both sides when centred.
    return (size() - block.size()) * Vec2(across, verticalAlign_);
}

void Text::drawAt(const Brush& brush, const TextLayout& block, Vec2 origin) {
    block.draw(brush.list, brush.toPixels * Affine::of(origin), {1, 1, 1, brush.alpha}, brush.grey);
}

void Text::paint(const Brush& brush) const {
    if (!text_.empty()) drawAt(brush, layout(), originOf(layout()));
}

// Plain text lets touches through to what lies behind, unless it is opaque or has a click
// listener.
Widget* Text::hitInside(Vec2 point) { return (opaque || !onClick.empty()) && area().contains(point) ? this : nullptr; }

}  // namespace engine::ui
