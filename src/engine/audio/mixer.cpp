/*
 * Plays sounds through SDL_mixer. play only queues a sound; startWaiting, called at the end of a
 * frame, starts what is queued unless the mixer is held. Long clips go to the single music stream,
 * the others are decoded whole and take one of 32 channels. A Sound is remembered for each channel
 * and for the stream, which is how setVolume and stop find what belongs to a source.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
/// 12 ms: a click is heard in the frame that shows the contact.
constexpr int kBufferSamples = 512;
constexpr int kChannels = 32;
constexpr int kForEver = -1;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;

/// ALSA prints its search for a card to the terminal, where nothing is wrong enough to belong.
class QuietTerminal {
public:
    QuietTerminal() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietTerminal() {
        dup2(terminal_, STDERR_FILENO);
        close(terminal_);
    }

private:
    // Initialized before the constructor's body runs, so it copies stderr before that is
    // redirected.
    int terminal_ = dup(STDERR_FILENO);
};

// Copies nothing: the clip must outlive whatever reads from this.
SDL_RWops* reader(const AudioClip& clip) { return SDL_RWFromConstMem(clip.mp3().data(), int(clip.mp3().size())); }

int level(float volume) { return int(std::lround(volume * MIX_MAX_VOLUME)); }

class SdlMixer : public Mixer {
public:
    SdlMixer() { Mix_AllocateChannels(kChannels); }

    ~SdlMixer() override {
        // Music and chunks must be freed while the device is still open; left to the members' own
        // destructors, they would go after Mix_CloseAudio.
        music_.reset();
        decoded_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const Sound& sound) override {
        // Reaches the queue too, so of two plays by a source in one frame only the later is heard.
        // One-shots are left alone.
        if (!sound.oneShot) halt([&](const Sound& other) { return other.source == sound.source && !other.oneShot; });
        waiting_.push_back(sound);
    }

    void startWaiting() override {
        if (held_) return;
        // The queue is emptied first, so a sound that fails is logged once and not tried again in
        // the next frame.
        for (const Sound& sound : std::exchange(waiting_, {})) {
            const bool started = sound.clip->length() > kLongestDecodedSeconds ? stream(sound) : startOnChannel(sound);
            if (!started) logWarning("cannot play \"{}\": {}", sound.clip->name(), Mix_GetError());
        }
    }

    void setVolume(const AudioSource& source, float volume) override {
        for (Sound& sound : waiting_) {
            if (sound.source == &source) sound.volume = volume;
        }
        for (int channel = 0; channel < kChannels; ++channel) {
            if (onChannel_[channel].source == &source) Mix_Volume(channel, level(volume));
        }
        if (streamed_.source == &source) Mix_VolumeMusic(level(volume));
    }

    void stop(const AudioSource& source) override {
        halt([&](const Sound& sound) { return sound.source == &source; });
    }

    void setHeld(bool held) override {
        // Pausing affects only what already sounds, which is why startWaiting checks held_ as
        // well.
        held_ = held;
        held ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    bool stream(const Sound& sound) {
        // The old stream goes before the clip that it reads from.
        music_.reset(Mix_LoadMUSType_RW(reader(*sound.clip), MUS_MP3, SDL_TRUE));
        // Also shares ownership of the clip, whose bytes the stream reads as it plays. There is
        // one stream, so a long clip replaces another even from a different source.
        streamed_ = sound;
        Mix_VolumeMusic(level(sound.volume));
        return music_ && Mix_PlayMusic(music_.get(), sound.loop ? kForEver : 0) == 0;
    }

    bool startOnChannel(const Sound& sound) {
        // Decoded at the first play and kept for later ones. The key shares ownership of the clip,
        // so its address cannot be reused for another clip.
        auto& chunk = decoded_[sound.clip];
        if (!chunk) chunk.reset(Mix_LoadWAV_RW(reader(*sound.clip), SDL_TRUE));
        // Gives -1 when all channels are busy, so a 33rd sound at once is refused, not put in
        // place of another.
        const int channel = Mix_GroupAvailable(kAnyChannel);
        if (!chunk || channel < 0) return false;

        onChannel_[channel] = sound;
        Mix_Volume(channel, level(sound.volume));
        return Mix_PlayChannel(channel, chunk.get(), sound.loop ? kForEver : 0) == channel;
    }

    // Tests the records of channels that have finished or were never used as well; an unused one
    // has a null source and matches no real source.
    template <class Test>
    void halt(Test isMeant) {
        std::erase_if(waiting_, isMeant);
        for (int channel = 0; channel < kChannels; ++channel) {
            if (!isMeant(onChannel_[channel])) continue;
            Mix_HaltChannel(channel);
            onChannel_[channel] = {};
        }
        if (isMeant(streamed_)) {
            // The stream goes first, since clearing streamed_ may release the clip that it reads
            // from.
            music_.reset();
            streamed_ = {};
        }
    }

    std::vector<Sound> waiting_;
    std::array<Sound, kChannels> onChannel_;
    std::map<std::shared_ptr<const AudioClip>, std::unique_ptr<Mix_Chunk, Free>> decoded_;
    Sound streamed_;
    std::unique_ptr<Mix_Music, Free> music_;
    bool held_ = false;
};

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    const QuietTerminal quiet;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed: SDL then converts the finished mix, and loops are not resampled one by one.
    if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0) {
        return std::make_unique<SdlMixer>();
    }
    logInfo("no sound: {}", SDL_GetError());
    // Undoes only an initialization that succeeded. After a successful open, the mixer's
    // destructor does this instead.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine
