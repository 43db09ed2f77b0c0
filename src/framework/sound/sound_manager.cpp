/*
 * Plays one-shot effects, one looping effect and music through audio sources on this component's
 * own node. A request by name goes through GetAudioClip, which answers from one cache or loads
 * from the bundle, and the clip then goes to the source for its kind. The mute settings live in
 * the sources themselves, written by the stored preferences and by events alike. start() applies
 * the preferences and then subscribes to the events; onDestroy() ends the subscription.
 */
#include "framework/sound/sound_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/prefs.h"
#include "engine/ui/button.h"
#include "framework/resources/res_manager.h"

using namespace engine;

namespace {

constexpr float kFullVolumeAbove = 0.95f;
constexpr float kSilentBelow = 0.05f;

// Values beyond a threshold snap: 0.96 becomes 1 and 0.04 becomes 0, while 0.5 stays as it is.
float snapped(float volume) {
    if (volume > kFullVolumeAbove) return 1;
    return volume < kSilentBelow ? 0 : volume;
}

}  // namespace

void SoundManager::start() {
    curMusicStatus = curSoundStatus = SoundStatus::Ready;
    btnClip = GetEffectClip(SoundConfig.NorBtn);
    buyBtnClip = GetEffectClip(SoundConfig.BuyBtn);
    SetMusicMute(Prefs::get().getInt("music") == 1);
    SetSoundMute(Prefs::get().getInt("sound") == 1);
    // Buttons get their click even while muted, or those built meanwhile would never have one.
    ui::ButtonSounds::get().defaultSound = ButtonSound(btnClip);
    // Holds a handle, not a bare pointer, and tests it first: a player that has gone counts as
    // muted.
    ui::ButtonSounds::get().muted = [player = Handle<SoundManager>(this)] {
        return !player || player->GetSoundStatus();
    };
    AddEventListener();
}

void SoundManager::AddEventListener() {
    // Each pair of object and method added here needs the same pair in RemoveEventListener.
    EventManager::GetInstance().AddEventListener(EventSet::SOUND_MUSIC, {this, &SoundManager::SetMusicMute});
    EventManager::GetInstance().AddEventListener(EventSet::SOUND_EFFECT, {this, &SoundManager::SetSoundMute});
}

void SoundManager::RemoveEventListener() {
    EventManager::GetInstance().RemoveEventListener(EventSet::SOUND_MUSIC, {this, &SoundManager::SetMusicMute});
    EventManager::GetInstance().RemoveEventListener(EventSet::SOUND_EFFECT, {this, &SoundManager::SetSoundMute});
}

void SoundManager::OnPlaySound(const std::string& name, bool isLoop, float volume) {
    if (GetSoundStatus()) return;
    OnModifySoundVolume(volume);
    curSoundStatus = SoundStatus::Playing;

    const Clip clip = GetEffectClip(name);
    if (!clip) return;
    if (!isLoop) return made(m_defaultSoundSource).playOneShot(clip);

    // One source serves every loop, so a new loop takes the place of the last. Its volume is set
    // here; a later OnModifySoundVolume reaches the one-shots' source alone.
    AudioSource& source = made(m_loopSoundSource);
    source.clip = clip;
    source.loop = true;
    source.setVolume(m_soundVolume);
    source.play();
}

void SoundManager::OnPlayMusic(const std::string& name, bool isLoop) {
    curMusicStatus = SoundStatus::Playing;
    AudioSource& source = made(m_defaultMusicSource);
    if (source.mute()) return;

    logInfo("clipName:{}", name);
    // Asked before GetAudioClip, which adds a clip that it loads and would make this true. A new
    // entry starts at 1, so the second request brings it to 2.
    const bool cached = m_audioClipList.contains(std::string(trim(name)));
    SoundData* music = GetAudioClip(GameConst::AUDIO_MUSIC, name);
    if (!music) return;
    if (cached) ++music->useCount;
    const Clip& clip = music->clip;
    if (source.clip == clip) logError("{}same clip:{}", isLoop ? "True" : "False", clip->name());
    source.clip = clip;
    source.loop = isLoop;
    source.play();
}

void SoundManager::OnStopSound() {
    curSoundStatus = SoundStatus::Stop;
    made(m_loopSoundSource).stop();
}

void SoundManager::OnStopMusic() {
    curMusicStatus = SoundStatus::Stop;
    made(m_defaultMusicSource).stop();
}

void SoundManager::SetMusicMute(const EventData& isMute) { made(m_defaultMusicSource).setMute(std::get<bool>(isMute)); }

// GetSoundStatus reads this flag back from the source, for OnPlaySound and the buttons.
void SoundManager::SetSoundMute(const EventData& isMute) { made(m_defaultSoundSource).setMute(std::get<bool>(isMute)); }

void SoundManager::OnModifySoundVolume(float data) {
    m_soundVolume = snapped(data);
    made(m_defaultSoundSource).setVolume(m_soundVolume);
}

void SoundManager::OnModifyMusicVolume(float data) {
    m_musicVolue = snapped(data);
    made(m_defaultMusicSource).setVolume(m_musicVolue);
}

SoundManager::Clip SoundManager::GetEffectClip(const std::string& name) {
    const SoundData* effect = GetAudioClip(GameConst::AUDIO_SOUND, name);
    return effect ? effect->clip : nullptr;
}

Action SoundManager::ButtonSound(const Clip& clip) {
    // A separate source keeps clicks apart from the volume that OnPlaySound sets. Muting is not
    // tested here but in the callback set by start().
    return {this, [this, clip] { made(m_buttonSource).playOneShot(clip); }};
}

AudioSource& SoundManager::made(Handle<AudioSource>& source) {
    if (!source) source = &node().add<AudioSource>();
    return *source;
}

// The returned pointer stays valid while other clips are added, since std::map does not move its
// entries.
SoundManager::SoundData* SoundManager::GetAudioClip(const std::string& folder, const std::string& name) {
    const std::string key(trim(name));
    if (const auto cached = m_audioClipList.find(key); cached != m_audioClipList.end()) return &cached->second;

    Clip clip = LoadIconClip("Assets/_Resources/" + folder + "/" + key + GameConst::AUDIO_SUFIXX);
    return clip ? &(m_audioClipList[key] = {std::move(clip)}) : nullptr;
}

SoundManager::Clip SoundManager::LoadIconClip(const std::string& path) {
    if (KV::ResManager::HasAsset(path, GameConst::AUDIO_ABNAME)) {
        return KV::ResManager::LoadAsset<AudioClip>(path, GameConst::AUDIO_ABNAME);
    }
    logError("加载声音错误：{}", path);
    return nullptr;
}
