// The sounds of play.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "match/balls/ball_set.h"
#include "match/table_part.h"

namespace match {

class TableSounds : public TablePart {
public:
    explicit TableSounds(Table& table);

    void update();

    /// Silent while the player has muted the effects.
    void playSoundFX(const std::string& sClip, double vol = 1);
    /// A break has dozens of contacts; one gate thins them all out.
    void playBallHitSound(double vol);
    /// Cushion sounds never overlap.
    void playRailHitSound(const engine::Vec3& pos, double vol);

    /// Two balls met, and one now moves at this speed.
    void click(double speed);
    /// A ball has bounced off a cushion.
    void thud(const Ball& ball, const engine::Vec3& normal);
    void strike();
    void holesSoundTriggerOnEnter();

    /// The music plays at the player's volume times this.
    void setMusicVol(float factor);

private:
    engine::Handle<engine::AudioSource> railHitAudioComponent;
    std::shared_ptr<const engine::AudioClip> railHitSoundClip;
    bool bPlayBallHit = true;
    double cooldownTime = 0;
};

}  // namespace match
