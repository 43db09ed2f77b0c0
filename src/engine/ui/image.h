// Pictures and plain colour.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/ui/widget.h"

namespace engine::ui {

enum class Side { Left, Right, Top, Bottom };

/// What images and shapes share: they can be drawn in part, as the bar of a gauge.
class Graphic : public Widget {
public:
    Graphic() { opaque = true; }

    /// How much is drawn, from 0 to 1, starting at `from`.
    float amount = 1;
    Side from = Side::Left;
    bool additive = false;

    void read(const Markup& markup) override;

protected:
    Rect filledPartOf(Rect whole) const;
    /// A quad with all but its area and texture set.
    DrawList::Quad quad(const Brush& brush, Color top, Color bottom) const;
};

/// A rectangle of one colour or a gradient. A clear one is an unseen touch area.
class Shape : public Graphic {
public:
    Color color = kClear;
    std::optional<Color> bottomColor;

    void read(const Markup& markup) override;

protected:
    void paint(const Brush& brush) const override;
};

/// A picture stretched over the widget. Drawn in part, a nine-slice picture gets shorter and any other is cut.
class Image : public Graphic {
public:
    Color tint = kWhite;
    bool flipX = false;
    bool flipY = false;
    bool tiled = false;

    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    /// An image that was given no size takes the picture's.
    void setPicture(std::shared_ptr<const Picture> picture);
    /// Shows nothing when the package has no such picture.
    void setPicture(const std::string& package, const std::string& pictureName);

    void read(const Markup& markup) override;

protected:
    void paint(const Brush& brush) const override;
    virtual Rect pictureArea() const { return area(); }

private:
    std::shared_ptr<const Picture> picture_;
};

/// An image for pictures of any shape: each is as large as fits, centred and in proportion.
class Loader : public Image {
protected:
    Rect pictureArea() const override;
};

}  // namespace engine::ui
