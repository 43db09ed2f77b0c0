// Silences the game for a video.
#pragma once

#include <optional>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/service.h"

namespace Zr::Extend {

class Sound : public engine::Service<Sound> {
public:
    /// Muting again keeps the state that was saved first.
    static void SoundMute() {
        std::optional<bool>& saved = get().audioListennerPause;
        if (!saved) saved = engine::Audio::get().paused();
        engine::Audio::get().setPaused(true);
    }

    static void SoundOpen() {
        if (const auto saved = std::exchange(get().audioListennerPause, {})) engine::Audio::get().setPaused(*saved);
    }

private:
    std::optional<bool> audioListennerPause;
};

}  // namespace Zr::Extend
