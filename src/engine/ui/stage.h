// The screen: the root of all widgets, and the way from the touch to them.
#pragma once

#include <vector>

#include "engine/ui/group.h"

namespace engine::ui {

class Holder;
class TextInput;

class Stage : public Service<Stage> {
public:
    /// As large as the screen, in UI units.
    Group& root() { return root_; }
    /// Makes the screen this many units high; it is 1080 to begin with.
    void setContentScale(float unitsHigh);
    float pixelsPerUnit() const;

    /// After the widgets' own, and also when no widget was hit.
    Listeners<TouchEvent&> onTouchBegin;
    Listeners<TouchEvent&> onTouchMove;
    Listeners<TouchEvent&> onTouchEnd;
    Listeners<TouchEvent&> onClick;

    /// The deepest widget that would take a touch there.
    Widget* hitTest(Vec2 pixel);
    /// Whether the finger is on a widget in this frame, the frame in which it lifts included.
    bool isTouchOnUi() const { return touchOnUi_; }

    /// The field that typing goes to. A press elsewhere, or hiding the field, takes the focus away.
    TextInput* focus() const;
    void setFocus(TextInput* field);

    // For the engine and its host

    void handleInput();
    void update();
    void draw(DrawList& list);
    /// Disposes every widget.
    void clear();
    void watch(Holder& holder);

private:
    friend class Service<Stage>;
    using Chain = std::vector<Handle<Widget>>;

    Stage();

    void followScreen();
    void press(Widget* hit);
    void move();
    void release(Widget* hit);
    /// Readies the event for another delivery within the same touch.
    void aim(Widget* target);
    void bubble(TouchKind kind, Widget* target, const Chain& skipped = {});
    void announce(const Listeners<TouchEvent&>& listeners);

    Group root_;
    float unitsHigh_ = 1080;

    TouchEvent event_;
    /// The widget that was pressed, then its ancestors.
    Chain pressed_;
    Chain captors_;
    bool touchOnUi_ = false;
    Handle<TextInput> focus_;
    std::vector<Handle<Holder>> holders_;
};

}  // namespace engine::ui
