/*
 * Hands sounds to the mixer, if there is one, and works out separately when they end, from the
 * clip's length and Audio's time.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/mixer.h"

namespace engine {

AudioSource::AudioSource(const Element& data) : loop(data.get("loop", false)), mute_(data.get("mute", false)) {
    setVolume(data.get("volume", 1.f));
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    applyVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

void AudioSource::play() {
    if (clip && running()) clipEnd_ = start({this, clip, heardVolume(), loop});
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> shot) {
    if (!shot || !running()) return;
    const double end = start({.source = this, .clip = std::move(shot), .volume = heardVolume(), .oneShot = true});
    // A 3 s shot started at 0 and a 1 s shot started at 1 end at 3, not at 2.
    oneShotsEnd_ = std::max(oneShotsEnd_, end);
}

void AudioSource::stop() {
    // Audio's time starts at 0, so an end of 0 has already passed and isPlaying turns false.
    clipEnd_ = oneShotsEnd_ = 0;
    if (Mixer* mixer = Audio::get().mixer()) mixer->stop(*this);
}

bool AudioSource::isPlaying() const { return Audio::get().time() < std::max(clipEnd_, oneShotsEnd_); }

void AudioSource::applyVolume() {
    if (Mixer* mixer = Audio::get().mixer()) mixer->setVolume(*this, heardVolume());
}

double AudioSource::start(const Sound& sound) {
    Audio& audio = Audio::get();
    if (Mixer* mixer = audio.mixer()) mixer->play(sound);
    audio.onPlay(sound);
    // A loop counts as playing until stop or the next play.
    return sound.loop ? std::numeric_limits<double>::infinity() : audio.time() + sound.clip->length();
}

}  // namespace engine
