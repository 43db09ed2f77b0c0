/*
 * Edits one line of UTF-8 text, with the caret kept as a byte offset into it. Typing and deleting
 * go through `replace`, which changes the text, moves the caret and then calls the listeners;
 * arrows and presses go straight to `moveCaret`. That also slides a long text, and drawing and
 * presses both use the origin that follows from the slide.
 */
#include "engine/ui/text_input.h"

#include "engine/core/clock.h"
#include "engine/ui/markup.h"
#include "engine/ui/stage.h"

namespace engine::ui {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

}  // namespace

void TextInput::setText(std::string text) {
    Text::setText(std::move(text));
    moveCaret(this->text().size());
}

bool TextInput::focused() const { return Stage::get().focus() == this; }

void TextInput::read(const Markup& markup) {
    Text::read(markup);
    markup.read("prompt", prompt);
    markup.read("promptColor", promptColor);
    if (!sizeGiven(0)) markup.element.fail("an input needs a width");
    if (markup.element.has("text")) moveCaret(text().size());
}

void TextInput::type(const Keystroke& keystroke) {
    if (const auto* typed = std::get_if<std::string>(&keystroke)) {
        std::string printable = *typed;
        // Drops control characters such as a line break. Compared as unsigned, the bytes of
        // multi-byte characters are 128 or more, and stay.
        std::erase_if(printable, [](unsigned char byte) { return byte < ' '; });
        return replace(caret_, caret_, printable);
    }
    const auto bounds = characterBounds(text());
    const auto here = std::ranges::lower_bound(bounds, caret_);
    // At either end the neighbour is the caret itself, so Backspace at the start asks for an empty
    // change, which `replace` ignores without calling the listeners.
    const size_t before = here == bounds.begin() ? caret_ : here[-1];
    const size_t after = here + 1 == bounds.end() ? caret_ : here[1];
    switch (std::get<Key>(keystroke)) {
        case Key::Backspace: return replace(before, caret_, "");
        case Key::Delete: return replace(caret_, after, "");
        case Key::Left: return moveCaret(before);
        case Key::Right: return moveCaret(after);
        case Key::Enter: return onSubmit();
        default: break;
    }
}

void TextInput::replace(size_t from, size_t to, const std::string& typed) {
    if (from == to && typed.empty()) return;
    // Calls the base, because the override would send the caret to the end. The text is set first,
    // since `moveCaret` measures the new layout.
    Text::setText(text().replace(from, to - from, typed));
    moveCaret(from + typed.size());
    onChanged();
}

void TextInput::moveCaret(size_t byteOffset) {
    caret_ = byteOffset;
    caretMovedAt_ = Clock::get().realTime();
    const float room = std::max(size().x - kCaretWidth, 0.0f);
    const float x = layout().caretAt(caret_).x;
    // Slides no further than it must to keep the caret in the room, then takes back what would
    // leave a gap after the text. With a room of 100 and a text 250 wide, a caret at 250 turns a
    // slide of 0 into 150.
    slide_ = std::min(std::clamp(slide_, x - room, x), std::max(textSize().x - room, 0.0f));
}

Vec2 TextInput::textOrigin() const {
    const Vec2 aligned = originOf(layout());
    return textSize().x > size().x - kCaretWidth ? Vec2(-slide_, aligned.y) : aligned;
}

void TextInput::touched(TouchKind kind, TouchEvent& event) {
    if (kind != TouchKind::Begin) return;
    Stage::get().setFocus(this);
    const float x = rootToLocal(event.position).x - textOrigin().x;
    const auto distance = [&](size_t bound) { return std::abs(layout().caretAt(bound).x - x); };
    moveCaret(std::ranges::min(characterBounds(text()), {}, distance));
}

void TextInput::paint(const Brush& brush) const {
    const Brush inside = brush.clippedTo(area());
    if (text().empty()) {
        const TextLayout hint(prompt, {.size = style().size, .color = promptColor});
        drawAt(inside, hint, originOf(hint));
    }
    drawAt(inside, layout(), textOrigin());

    // Counted from the last caret move, so the caret shows at once after typing: lit at 0.2 and
    // 1.3 seconds, dark at 0.7.
    if (focused() && wrap(Clock::get().realTime() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2) {
        const Color color = style().color * Color(1, 1, 1, brush.alpha);
        const Rect caret{textOrigin() + layout().caretAt(caret_), {kCaretWidth, style().lineHeight()}};
        brush.list.items.emplace_back(
            DrawList::Quad{.transform = brush.toPixels, .area = caret, .top = color, .bottom = color});
    }
    brush.restoreClip();
}

}  // namespace engine::ui
