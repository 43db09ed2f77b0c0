// How a widget's place and size follow its parent's.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {
class Element;
}

namespace engine::ui {

/// Units, and a share of the parent's length.
struct Length {
    float units = 0;
    float share = 0;

    float of(float parent) const { return units + share * parent; }
};

/// The rules for one axis. Plain numbers are not among them: they are set once, and the game may then change them.
struct Anchors {
    /// The attributes that give a position on each axis: from the start, from the end, from the centre.
    static constexpr std::array<std::string_view, 3> kPositionNames[] = {{"x", "right", "cx"}, {"y", "bottom", "cy"}};

    std::optional<Length> start;
    std::optional<Length> end;
    std::optional<Length> centre;
    std::optional<Length> extent;
    /// Whether the size has been given in any way; if not, a picture or text may set it.
    bool sized = false;

    static Anchors filling() { return {.start = Length{}, .end = Length{}, .sized = true}; }

    bool followsParent() const { return extent || (start && end); }
    void read(const Element& element, int axis, float& position, float& size);
    float sizeIn(float parent, float size) const;
    float positionIn(float parent, float size, float position) const;
};

}  // namespace engine::ui
