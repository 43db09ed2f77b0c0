// What a widget is told about the touch.
#pragma once

#include "engine/core/math.h"

namespace engine::ui {

class Widget;

enum class TouchKind { Begin, Move, End, Click };

/// Begin, End and Click bubble from the widget under the finger up to the Stage. Move goes only to the widgets that
/// captured the touch. The Stage hears every Move and End, whoever stops them.
class TouchEvent {
public:
    /// The deepest widget touched (for a Move, pressed); null when there is none.
    Widget* target = nullptr;
    /// The widget whose listeners are running; null for the Stage's.
    Widget* sender = nullptr;
    /// In root units.
    Vec2 position{0, 0};

    void stopPropagation() { stopped_ = true; }
    /// During Begin: the sender gets this touch's moves and its end, wherever they happen.
    void captureTouch() { captured_ = true; }
    /// The touch has become a drag, and will not end in a click.
    void cancelClick() { clickCancelled_ = true; }
    bool clickCancelled() const { return clickCancelled_; }

private:
    friend class Stage;

    bool stopped_ = false;
    bool captured_ = false;
    bool clickCancelled_ = false;
};

}  // namespace engine::ui
