// The one touch, and the keyboard.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

/// In pixels from the screen's top left. Without a touch, `position` is where the last one ended.
struct Touch {
    TouchPhase phase = TouchPhase::None;
    Vec2 position{0, 0};
    /// The movement since the last frame.
    Vec2 delta{0, 0};

    bool held() const {
        return phase != TouchPhase::None && phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
    }
};

enum class Key { Backspace, Delete, Left, Right, Enter, P, Q, R };

/// Typed text or a key press, in the order in which they came.
using Keystroke = std::variant<std::string, Key>;

/// The host reports events as they come; each frame then sees one phase of the touch. A press and a release between
/// two frames are spread over both, so no tap is lost.
class Input : public Service<Input> {
public:
    const Touch& touch() const { return touch_; }
    const std::vector<Keystroke>& keystrokes() const { return keystrokes_; }
    bool pressed(Key key) const;

    /// Set while a text field has the focus, so that the host turns its input method on.
    bool wantsText = false;

    /// `phase` is Began, Moved, Ended or Canceled.
    void report(TouchPhase phase, Vec2 position) { reports_.push_back({phase, position}); }
    void report(Keystroke keystroke);
    void beginFrame();

private:
    Touch touch_;
    std::deque<Touch> reports_;
    std::vector<Keystroke> keystrokes_;
    std::vector<Keystroke> nextKeystrokes_;
};

}  // namespace engine
