// The component that plays clips. It is heard alike wherever its node is.
//
//     <audioSource volume="1" loop="false" mute="false"/>
#pragma once

#include "engine/audio/audio.h"
#include "engine/io/element.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays its `clip`, and any number of one-shots over it. It plays only while it is running.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(const Element& data);

    /// Both are read by `play`.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    /// Volume (0 to 1) and mute apply at once to everything that sounds on the source. Muted sounds run on.
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);

    /// Starts `clip` from its beginning, in place of what `play` last started.
    void play();
    void playOneShot(std::shared_ptr<const AudioClip> shot);
    /// Ends the one-shots too.
    void stop();
    /// Whether anything is running on the source, by the engine's real time.
    bool isPlaying() const;

private:
    void onDisable() override { stop(); }

    float heardVolume() const { return mute_ ? 0 : volume_; }
    void applyVolume();
    /// When the sound will end.
    double start(const Sound& sound);

    float volume_ = 1;
    bool mute_ = false;
    /// In Audio's time.
    double clipEnd_ = 0;
    double oneShotsEnd_ = 0;
};

}  // namespace engine
