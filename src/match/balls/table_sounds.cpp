/*
 * Turns contacts, strikes and pots into sounds. For contacts, click and thud map speed to volume
 * and pass it to playBallHitSound and playRailHitSound, which drop a sound that follows too
 * closely on the last. update has to keep running, for it alone reopens the gate that a ball click
 * shuts.
 */
#include "match/balls/table_sounds.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "framework/player/user_data.h"
#include "framework/sound/sound_manager.h"
#include "match/table.h"

namespace match {
using namespace engine;
namespace {

// The stored setting is 1 for muted, not for on.
bool effectsMuted() { return KV::Scripts::module::Game::UserData::GetInstance().sound == 1; }

const SoundConfig& names() { return SoundManager::Instance().SoundConfig; }

}  // namespace

TableSounds::TableSounds(Table& table)
    : TablePart(table),
      railHitAudioComponent(&sceneObject("railHitAudioObj").require<AudioSource>()),
      railHitSoundClip(SoundManager::Instance().GetEffectClip("railHit")) {}

void TableSounds::update() {
    constexpr double kClickGap = 0.2;
    if (bPlayBallHit) return;
    cooldownTime += Clock::get().gameDelta();
    // The tolerance lets frames whose sum falls a rounding error short of 0.2 seconds still open
    // the gate.
    bPlayBallHit = cooldownTime >= kClickGap - Clock::kTolerance;
}

void TableSounds::playSoundFX(const std::string& sClip, double vol) {
    if (!effectsMuted()) SoundManager::Instance().OnPlaySound(sClip, false, float(vol));
}

void TableSounds::playBallHitSound(double vol) {
    // Contacts before the first strike make no sound and leave the gate open.
    if (!bPlayBallHit || table_.rack.strikeCount == 0) return;
    bPlayBallHit = false;
    cooldownTime = 0;
    playSoundFX(Random::get().pick(names().BallHit), vol);
}

void TableSounds::playRailHitSound(const Vec3& pos, double vol) {
    // This sound does not pass through playSoundFX, so it has to check the mute itself. A hit
    // during another is dropped, not queued.
    if (effectsMuted() || !railHitSoundClip || railHitAudioComponent->isPlaying()) return;
    railHitAudioComponent->node().setPosition(pos);
    railHitAudioComponent->setVolume(float(vol));
    railHitAudioComponent->playOneShot(railHitSoundClip);
}

void TableSounds::click(double speed) {
    constexpr double kSlowestHeard = 0.05, kLoudestSpeed = 30, kSoftest = 0.04;
    // Speed 15 plays at 0.5, and speed 0.6 gives 0.02, raised to 0.04. A speed of 0.05 or less
    // never reaches the gate, so it cannot shut out a louder click just after it.
    if (speed > kSlowestHeard) playBallHitSound(std::clamp(speed / kLoudestSpeed, kSoftest, 1.0));
}

void TableSounds::thud(const Ball& ball, const Vec3& normal) {
    constexpr double kWidestAngle = 80, kLoudestSpeed = 45, kSoftest = 0.06;
    if (angleBetween(ball.body->velocity(), normal) >= kWidestAngle) return;
    playRailHitSound(ball.position(), std::clamp(ball.body->speed() / kLoudestSpeed, kSoftest, 1.0));
}

void TableSounds::strike() { playSoundFX(Random::get().pick(names().CueHit)); }

void TableSounds::holesSoundTriggerOnEnter() { playSoundFX(Random::get().pick(names().BallPocket)); }

void TableSounds::setMusicVol(float factor) {
    SoundManager::Instance().OnModifyMusicVolume(table_.settings.musicVolVal * factor);
}

}  // namespace match
