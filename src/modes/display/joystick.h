// The display's spin control: a thumb that is moved over a picture of the cue ball.
#pragma once

#include "engine/ui/button.h"
#include "match/main_script.h"

namespace KV::Scripts::module::Game {

class Joystick : public engine::Tracked {
public:
    Joystick(engine::ui::Group& view, mainScript& main);

    /// It listens only while its panel is open.
    void AddEvents();
    void RemoveEvents();
    void ResetThumb() { showThumb({0, 0}); }

private:
    /// There is one touch, and so one id to track.
    static constexpr int kNoTouch = -1, kTheTouch = 0;

    void OnTouchBegin(engine::ui::TouchEvent& event);
    void OnTouchMove(engine::ui::TouchEvent& event);
    void OnTouchEnd() { touchId = kNoTouch; }
    /// Puts the thumb at this offset from the ball's centre. The table's spin stops at the ball's edge, even while the
    /// thumb strays beyond it.
    void moveThumb(engine::Vec2 offset);
    void showThumb(engine::Vec2 offset);

    engine::Handle<mainScript> _mainScript;
    engine::Handle<engine::ui::Button> _button;
    engine::Handle<engine::ui::Widget> bg;
    /// The small thumb on the button that opens the panel.
    engine::Handle<engine::ui::Widget> mirror_;
    int touchId = kNoTouch;
    /// The thumb's farthest drag from the centre: the ball's edge, and full spin.
    int radius = 100;
    /// Where the tracked touch was last, in the root's units.
    float _lastStageX = 0;
    float _lastStageY = 0;
};

}  // namespace KV::Scripts::module::Game
