// The display's power control: pull to set the power, let go to strike.
#pragma once

#include "engine/ui/slider.h"
#include "match/main_script.h"

namespace KV::Scripts::module::Game {

class PowerSlider : public engine::Tracked {
public:
    PowerSlider(engine::ui::Group& view, mainScript& main);

    /// Stops listening to the stage.
    void close();

private:
    void SliderDown();
    void ChangePower();
    /// Hears every release, since the finger may end far from the slider.
    void SliderUp();

    engine::Handle<mainScript> main_;
    engine::Handle<engine::ui::Slider> slider_;
    engine::Handle<engine::ui::Group> powerBar_;
    /// The touch began on the slider.
    bool isClickSlider = false;
};

}  // namespace KV::Scripts::module::Game
