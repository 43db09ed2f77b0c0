// The legacy canvas's two ways to strike: a slider with a button, and a slider that is flicked.
#pragma once

#include "engine/ui/slider.h"
#include "match/legacy/animators.h"

namespace match {

struct Table;

/// The MenuCanvas owns it. It slides into the lane of the display's slider for a player who has chosen one of the two.
class PowerMeter : public engine::Tracked {
public:
    PowerMeter(Table& table, engine::ui::Group& view);

    void update();

private:
    void press();
    void slide();
    void release();
    void strike();
    void hideControlsOnceStruck();
    bool flicks() const;

    Table& table_;
    engine::Handle<engine::ui::Group> view_;
    engine::Handle<engine::ui::Slider> slider_;
    /// 0 in its place, 1 off the screen.
    Eased uiAnimatorPowerMeter{0.15, 1, 1};
};

}  // namespace match
