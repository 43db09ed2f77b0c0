// The sound card. Audio owns it, and only audio sources speak to it.
#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace engine {

/// A clip whose header says that it is no longer than this is decoded whole when first played, and kept; a longer one
/// is streamed.
inline constexpr double kLongestDecodedSeconds = 10;

/// Short clips are decoded when first played, and kept. Long ones are streamed, one at a time.
class Mixer {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> open();
    virtual ~Mixer() = default;

    /// The sound waits for `startWaiting`, so one that is muted or stopped later in the same frame is never heard.
    /// Unless it is a one-shot, it replaces the source's last such sound.
    virtual void play(const Sound& sound) = 0;
    virtual void startWaiting() = 0;

    virtual void setVolume(const AudioSource& source, float volume) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual void setHeld(bool held) = 0;
};

}  // namespace engine
