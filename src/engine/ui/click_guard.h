// Keeps a hasty second tap from buying, starting or claiming twice.
#pragma once

#include "engine/core/clock.h"

namespace engine::ui {

/// Lets the click listeners of all guarded buttons together run once in half a second of game time.
struct ClickGuard : Service<ClickGuard> {
    static constexpr double kInterval = 0.5;

    /// The game time of the last click let through. Setting it to 0 lets the next one pass.
    double curTime = 0;

    /// A click that is held back is not recorded.
    bool admit() {
        const double time = Clock::get().gameTime();
        if (time - curTime + Clock::kTolerance < kInterval) return false;
        curTime = time;
        return true;
    }
};

}  // namespace engine::ui
