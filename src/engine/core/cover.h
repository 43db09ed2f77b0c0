// Something of the platform's own in front of the game, such as an ad or a payment page.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/service.h"

namespace engine {

/// While it is up, the game is told that it has lost the focus and is paused, and both clocks stand still. Only the
/// widgets that a touch hits, and messages from the Java side, are still served; so the cover must lie over all others.
struct Cover : Service<Cover> {
    /// Set by the platform. It takes effect between frames, once a touch that the game holds has been cancelled.
    bool wanted = false;
    /// Kept by the engine.
    bool up = false;
    /// In place of each of the game's frames, with its length in seconds.
    Callback<double> onFrame;
};

}  // namespace engine
