// A component that tells when its object's sound starts and ends.
#pragma once

#include "engine/audio/audio_source.h"
#include "framework/sound/singleton.h"

class AudioEvent : public Singleton<AudioEvent> {
public:
    static constexpr const char* kTypeName = "AudioEvent";

    /// The object's AudioEvent, added when it has none.
    static AudioEvent& AddComponentToObject(engine::Node& object);

    /// The object's own, or one added on waking.
    engine::Handle<engine::AudioSource> audioSource;
    engine::Listeners<AudioEvent&> EventPlayStart;
    engine::Listeners<AudioEvent&> EventPlayEnd;

    /// Reports the end of a sound that is being cut short. The engine does not call it.
    void OnDestoryed();

private:
    void awake() override;
    void update() override;

    bool _lastPlayStatus = false;
};
