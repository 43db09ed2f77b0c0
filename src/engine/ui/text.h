// Words on the screen.
#pragma once

#include <optional>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// On an axis for which it was given no size, it is as large as its text. On the others the text is made to fit, so
/// that no length of it breaks a layout. Touches pass through it unless something listens for its click.
class Text : public Widget {
public:
    std::string text() const override { return text_; }
    void setText(std::string text) override;

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setColor(Color color);

    /// The size of the text as it is drawn.
    Vec2 textSize() const { return layout().size(); }

    void read(const Markup& markup) override;

protected:
    void resized() override;
    void paint(const Brush& brush) const override;
    Widget* hitInside(Vec2 point) override;

    const TextLayout& layout() const;
    virtual TextLayout setType() const;
    /// Where a block of text goes, by the alignment.
    Vec2 originOf(const TextLayout& block) const;
    static void drawAt(const Brush& brush, const TextLayout& block, Vec2 origin);

private:
    void changed();
    float wrapWidth() const;
    bool fits(const TextLayout& block, const TextStyle& style) const;
    TextLayout cutToFit(const TextStyle& style) const;

    std::string text_;
    TextStyle style_;
    /// The share of the spare height that goes above the text.
    float verticalAlign_ = 0.5f;
    bool wraps_ = false;
    bool shrinks_ = true;
    float greatestWidth_ = 0;
    mutable std::optional<TextLayout> layout_;
};

/// The byte offsets at which a UTF-8 text can be cut, from 0 to its length.
std::vector<size_t> characterBounds(std::string_view text);

}  // namespace engine::ui
