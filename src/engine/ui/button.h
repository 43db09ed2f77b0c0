// Buttons, and the sound that they make.
#pragma once

#include <functional>

#include "engine/ui/group.h"

namespace engine::ui {

/// How the game's sound player reaches the buttons.
struct ButtonSounds : Service<ButtonSounds> {
    /// Taken by each button when it is built.
    Action defaultSound;
    std::function<bool()> muted;
};

/// A click sounds and changes the state first; only the listeners of `onClick` are then subject to the click guard.
class Button : public Group {
public:
    enum class Mode { Plain, Check, Radio };

    Button();

    Mode mode = Mode::Plain;
    bool changeStateOnClick = true;
    bool guarded = true;
    Action sound = ButtonSounds::get().defaultSound;
    /// A click has changed `selected`.
    Listeners<> onChanged;

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    void setEnabled(bool enabled) override;
    /// Ties the button to a page: a click turns to it, and a check or radio button is selected while it is on.
    void relateTo(Controller& controller, int page);

    void read(const Markup& markup) override;

protected:
    void touched(TouchKind kind, TouchEvent& event) override;
    bool answersTaps() const override { return related_ || (changeStateOnClick && mode != Mode::Plain); }
    bool admitsClick() override;
    float squeeze() const override { return down_ ? pressScale_ : 1; }

private:
    void click();
    void followRelated();
    void showState();

    Controller& look_;
    Handle<Controller> related_;
    int relatedPage_ = 0;
    float pressScale_ = 0.95f;
    bool greyDisabled_ = true;
    bool selected_ = false;
    bool down_ = false;
};

}  // namespace engine::ui
