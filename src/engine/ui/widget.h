// The base of everything on the screen.
#pragma once

#include <any>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/ui/anchors.h"
#include "engine/ui/touch_event.h"

namespace engine {
struct DrawList;
}

namespace engine::ui {

class Group;
struct Markup;

/// What a widget draws with: all that it and its ancestors add up to.
struct Brush {
    DrawList& list;
    Affine toPixels;
    /// In pixels.
    Rect clip;
    float alpha = 1;
    bool grey = false;

    /// Starts cutting to a rectangle of the widget; `restoreClip` on this brush ends it.
    Brush clippedTo(const Rect& area) const;
    void restoreClip() const;
};

/// Its parent owns it; keep it in a Handle. Until the frame ends, anything may be done to a disposed widget, to no
/// effect on the screen.
class Widget : public Tracked {
public:
    std::string name;
    /// The game's own note on this widget.
    std::any data;

    /// Of the top left corner, in the parent. An anchored widget is placed again when it or its parent is resized.
    Vec2 position{0, 0};
    /// Added to the position. Transitions move this, so that they work wherever the layout has put the widget.
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    /// Degrees clockwise.
    float rotation = 0;
    /// What scale and rotation are about, as a share of the size.
    Vec2 pivot{0.5f, 0.5f};
    float alpha = 1;
    bool visible = true;
    bool greyed = false;
    /// Without it, touches pass through the widget and all inside it.
    bool touchable = true;
    /// Whether its own rectangle takes touches.
    bool opaque = false;

    Listeners<TouchEvent&> onTouchBegin;
    Listeners<TouchEvent&> onTouchMove;
    Listeners<TouchEvent&> onTouchEnd;
    Listeners<TouchEvent&> onClick;

    Vec2 size() const { return size_; }
    Rect area() const { return {{0, 0}, size_}; }
    void setSize(Vec2 size);
    /// Covers the parent from now on.
    void fillParent();

    /// A disabled widget is grey, and swallows touches without an event.
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    /// What a text shows, or a group's child "title"; other widgets have none.
    virtual std::string text() const { return {}; }
    // By value, since those that have a text keep it. NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void setText(std::string) {}

    Group* parent() const { return parent_; }
    /// From below the root, as `Group::find` takes it: list cells and unnamed widgets go by their index.
    std::string path() const;
    /// Visible, and on a page that shows it.
    bool showing() const { return visible && onPage_; }
    /// Showing together with all its ancestors, up to the Stage's root.
    bool shownOnStage() const;
    /// Leaves the screen at once, with all inside it; the memory goes at the end of the frame.
    void dispose();

    Affine toParent() const { return toParent(1); }
    Affine toRoot() const;
    Vec2 localToRoot(Vec2 point) const { return toRoot() * point; }
    Vec2 rootToLocal(Vec2 point) const { return toRoot().inverse() * point; }

    /// Whether a tap that reaches this widget does something here (and not only further up).
    bool listensForTaps() const;

    // For the toolkit

    virtual void read(const Markup& markup);
    void setOnPage(bool onPage) { onPage_ = onPage; }
    /// The deepest widget that takes a touch at a point of the parent.
    Widget* hitTest(Vec2 pointInParent);
    void draw(const Brush& parentBrush) const;
    void deliver(TouchKind kind, TouchEvent& event);

protected:
    /// Sets the size on the axes for which none was given.
    void setNaturalSize(Vec2 natural);
    bool sizeGiven(int axis) const { return anchors_[axis].sized; }

    virtual void resized() {}
    virtual void disposing() { markDisposed(); }
    virtual void paint(const Brush&) const {}
    virtual Widget* hitInside(Vec2 point) { return opaque && area().contains(point) ? this : nullptr; }
    /// The widget's own response, before that of its listeners.
    virtual void touched(TouchKind, TouchEvent&) {}
    /// Whether `touched` makes something of a tap.
    virtual bool answersTaps() const { return false; }
    /// Asked when a click has someone to go to.
    virtual bool admitsClick() { return true; }
    /// A passing scale of the widget's own, such as that of a pressed button. It is only drawn: the widget must not
    /// shrink away from under the finger.
    virtual float squeeze() const { return 1; }

private:
    friend class Group;
    enum class Fit { None, Contain, Cover, Shrink };

    /// Takes the size that the anchors ask for, or else `wanted`, and the position that goes with it.
    void place(Vec2 wanted);
    float fitScale() const;
    Affine toParent(float squeezed) const;

    Group* parent_ = nullptr;
    Vec2 size_{0, 0};
    Anchors anchors_[2];
    Fit fit_ = Fit::None;
    bool onPage_ = true;
    bool enabled_ = true;
};

}  // namespace engine::ui
