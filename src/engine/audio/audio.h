// What all audio sources share: the sound card, the pause, and the time that sounds run on.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/callback.h"

namespace engine {

class AudioSource;
class Mixer;

/// One playing of a clip.
struct Sound {
    const AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;
    /// From 0 to 1; 0 on a muted source.
    float volume = 1;
    bool loop = false;
    bool oneShot = false;
};

/// Nothing is ever read back from the sound card, so the game plays out the same with and without one.
class Audio : public Service<Audio> {
public:
    Audio();
    ~Audio();

    /// For the host: sounds that start from here on are heard. A machine without a sound card stays silent.
    void openDevice();

    /// While paused, every sound waits where it is, and new ones wait at their start.
    bool paused() const { return paused_; }
    void setPaused(bool paused);

    /// Told of every sound as it starts.
    Listeners<const Sound&> onPlay;

    // For the engine

    /// Seconds of real time outside pauses.
    double time() const;
    /// Null without a sound card.
    Mixer* mixer() const { return mixer_.get(); }
    /// Holds the sound while the whole application is paused, apart from the game's own pause.
    void setSuspended(bool suspended);
    void endFrame();

private:
    void holdOrResume();

    std::unique_ptr<Mixer> mixer_;
    bool paused_ = false;
    bool suspended_ = false;
    double timeAtSwitch_ = 0;
    double realTimeAtSwitch_ = 0;
};

}  // namespace engine
