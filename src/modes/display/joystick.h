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
    void OnTouchBegin(engine::ui::TouchEvent& event);
    void OnTouchMove(engine::ui::TouchEvent& event);
    void OnTouchEnd() { tracking_ = false; }
    /// The offset is from the ball's centre, and stops at its edge.
    void moveThumb(engine::Vec2 offset);
    void showThumb(engine::Vec2 offset);

    engine::Handle<mainScript> _mainScript;
    engine::Handle<engine::ui::Button> _button;
    engine::Handle<engine::ui::Widget> bg;
    /// The small thumb on the button that opens the panel.
    engine::Handle<engine::ui::Widget> mirror_;
    bool tracking_ = false;
    engine::Vec2 lastTouch_{0, 0};
};

}  // namespace KV::Scripts::module::Game
