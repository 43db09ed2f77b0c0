// A line of text that the player can edit.
#pragma once

#include "engine/core/input.h"
#include "engine/ui/text.h"

namespace engine::ui {

/// A press gives it the Stage's focus. A long text slides, so that the caret stays inside.
class TextInput : public Text {
public:
    TextInput() { opaque = true; }

    /// Shown while there is no text.
    std::string prompt;
    Color promptColor{0.6f, 0.6f, 0.6f, 1};
    /// The player has changed the text, or pressed Enter.
    Listeners<> onChanged;
    Listeners<> onSubmit;

    /// Puts the caret at the end, and announces nothing.
    void setText(std::string text) override;
    bool focused() const;
    void type(const Keystroke& keystroke);

    void read(const Markup& markup) override;

protected:
    void paint(const Brush& brush) const override;
    bool answersTaps() const override { return true; }
    void touched(TouchKind kind, TouchEvent& event) override;
    TextLayout setType() const override { return TextLayout(text(), style()); }

private:
    void replace(size_t from, size_t to, const std::string& typed);
    void moveCaret(size_t byteOffset);
    Vec2 textOrigin() const;

    size_t caret_ = 0;
    double caretMovedAt_ = 0;
    /// How far a long text has slid to the left.
    float slide_ = 0;
};

}  // namespace engine::ui
