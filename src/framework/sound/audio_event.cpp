/*
 * Compares the audio source's playing state between updates and raises the start or end event on a
 * change.
 */
#include "framework/sound/audio_event.h"

using namespace engine;

namespace {

template <class T>
T& getOrAdd(Node& object) {
    T* existing = object.get<T>();
    return existing ? *existing : object.add<T>();
}

}  // namespace

AudioEvent& AudioEvent::AddComponentToObject(Node& object) { return getOrAdd<AudioEvent>(object); }

void AudioEvent::OnDestoryed() {
    // A sound cut off by the node's destruction still gets its end event.
    if (_lastPlayStatus) EventPlayEnd(*this);
}

void AudioEvent::awake() { audioSource = &getOrAdd<AudioSource>(node()); }

void AudioEvent::update() {
    const bool playing = audioSource->isPlaying();
    if (std::exchange(_lastPlayStatus, playing) == playing) return;
    playing ? EventPlayStart(*this) : EventPlayEnd(*this);
}
