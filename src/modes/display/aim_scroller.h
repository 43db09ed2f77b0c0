// The display's fine-aim wheel: a list that scrolls without end, turning the aim a step each time it moves.
#pragma once

#include "engine/ui/list.h"
#include "match/main_script.h"

namespace KV::Scripts::module::Game {

class AimScroller : public engine::Tracked {
public:
    AimScroller(engine::ui::Group& view, mainScript& main);

    /// Ends its ratchet and its timer.
    void close();
    /// Once the tutorial has given a control back: the wheel is deaf until a touch begins, a second or more from now,
    /// so that the rest of the gesture that completed the step leaves the aim as it was accepted.
    void holdStill();
    void ResetIsBack();

private:
    void CheckScrollPos();
    /// A finger that rests on the wheel sends no event, so the ratchet is also stopped by looking.
    void poll();
    void stopSound();

    engine::Handle<mainScript> main_;
    engine::Handle<engine::ui::List> list_;
    double posY = 0;
    double polledAt_ = 0;
    bool isPlaySound = false;
    bool isBack = false;
};

}  // namespace KV::Scripts::module::Game
