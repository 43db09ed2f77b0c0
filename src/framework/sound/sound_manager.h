// The sound player: effects, one looping effect and the music, under the player's two mute settings.
// The scene owns it (<soundManager/>); reach it through SoundManager::Instance().
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "framework/event_manager.h"
#include "framework/sound/singleton.h"
#include "framework/sound/sound_config.h"

/// What was last asked for, not what is heard: an effect that has died away leaves it at Playing.
enum class SoundStatus { Ready, Playing, Stop };

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr const char* kTypeName = "SoundManager";
    using Clip = std::shared_ptr<const engine::AudioClip>;

    ::SoundConfig SoundConfig;

    /// Dropped while effects are muted. The volume also becomes that of the one-shots that are still sounding.
    void OnPlaySound(const std::string& name, bool isLoop = false, float volume = 1);
    /// Dropped while the music is muted. The music that is already playing starts again.
    void OnPlayMusic(const std::string& name, bool isLoop);
    /// Stops the looping effect only.
    void OnStopSound();
    void OnStopMusic();

    /// Each takes a bool: muted. What is muted runs on unheard, except that a looping effect stays audible.
    void SetMusicMute(const EventData& isMute);
    /// Also silences the clicks of buttons.
    void SetSoundMute(const EventData& isMute);
    /// Whether effects are muted.
    bool GetSoundStatus() const { return m_defaultSoundSource && m_defaultSoundSource->mute(); }

    /// Volumes near 0 and 1 snap to them.
    void OnModifySoundVolume(float data);
    void OnModifyMusicVolume(float data);

    const Clip& BuyBtnClip() const { return buyBtnClip; }
    SoundStatus CurSoundStatus() const { return curSoundStatus; }
    SoundStatus CurMusicStatus() const { return curMusicStatus; }

    /// Begin and end following the mute settings.
    void AddEventListener();
    void RemoveEventListener();

    /// The effect of that name, for playing on another source. A missing one is logged, and null.
    Clip GetEffectClip(const std::string& name);
    /// What to give a button as its `sound`. It plays at full volume, whatever the last effect asked for.
    engine::Action ButtonSound(const Clip& clip);

private:
    void start() override;
    void onDestroy() override { RemoveEventListener(); }

    /// A clip of the cache, and how often it was asked for (nothing reads that).
    struct SoundData {
        Clip clip;
        int useCount = 1;
    };

    /// Sources are made on first use, because other components ask for sounds before this one has woken.
    engine::AudioSource& made(engine::Handle<engine::AudioSource>& source);
    /// The cached clip of that name, or else the one of that folder, which is cached from then on. Null for a missing
    /// one, which the next request looks for again.
    SoundData* GetAudioClip(const std::string& folder, const std::string& name);
    /// From the bundle of sounds; a missing clip is logged.
    static Clip LoadIconClip(const std::string& path);

    engine::Handle<engine::AudioSource> m_defaultSoundSource;
    engine::Handle<engine::AudioSource> m_loopSoundSource;
    engine::Handle<engine::AudioSource> m_defaultMusicSource;
    engine::Handle<engine::AudioSource> m_buttonSource;
    float m_soundVolume = 1;
    float m_musicVolue = 1;
    Clip btnClip;
    Clip buyBtnClip;
    /// Effects and musics alike, by name.
    std::map<std::string, SoundData> m_audioClipList;
    SoundStatus curMusicStatus = SoundStatus::Ready;
    SoundStatus curSoundStatus = SoundStatus::Ready;
};

/// `playEffect(&SoundConfig::NorBtn)`: once, at full volume.
inline void playEffect(std::string SoundConfig::*role) {
    SoundManager& player = SoundManager::Instance();
    player.OnPlaySound(player.SoundConfig.*role);
}

/// `playMusic(&SoundConfig::UIBGM)`: looping.
inline void playMusic(std::string SoundConfig::*role) {
    SoundManager& player = SoundManager::Instance();
    player.OnPlayMusic(player.SoundConfig.*role, true);
}
