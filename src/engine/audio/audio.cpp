/*
 * Runs a clock that stands still during the game's pause, and holds the mixer while either kind of
 * pause lasts.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"

namespace engine {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    if (!mixer_) mixer_ = Mixer::open();
    holdOrResume();
}

void Audio::setPaused(bool paused) {
    // Must come before paused_ changes: time() still counts by the old state, so 5 s played before
    // a pause stay 5 s.
    timeAtSwitch_ = time();
    realTimeAtSwitch_ = Clock::get().realTime();
    paused_ = paused;
    holdOrResume();
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    holdOrResume();
}

double Audio::time() const { return timeAtSwitch_ + (paused_ ? 0 : Clock::get().realTime() - realTimeAtSwitch_); }

void Audio::endFrame() {
    if (mixer_) mixer_->startWaiting();
}

void Audio::holdOrResume() {
    if (mixer_) mixer_->setHeld(paused_ || suspended_);
}

}  // namespace engine
