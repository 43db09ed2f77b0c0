/*
 * Checks which sounds SoundManager plays, on which source and at what volume, through muting,
 * stopping and a change of scene. The fixture listens to the audio engine and to the log, so the
 * tests compare clip names in the order they started and errors in the order they were written.
 * One-shot effects share a source and therefore a volume, while loops and music are controlled
 * apart from them. Mute settings arrive as events or are read from the saved preferences.
 */
#include "framework/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/stage.h"
#include "framework/sound/audio_event.h"
#include "support/failure.h"
#include "support/test_engine.h"

namespace {
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The listeners are added in the constructor's body, when the members below are already
// initialised, so a sound or an error can be recorded from then on. For a clip played more than
// once, sourceOf keeps the latest source.
struct SoundPlayer : testing::Test, TestEngine {
    SoundPlayer() {
        Audio::get().onPlay.add([this](const Sound& sound) {
            heard.push_back(sound.clip->name());
            sourceOf[sound.clip->name()] = sound.source;
        });
        Log::get().onLine.add([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Error) errors.emplace_back(line);
        });
    }

    static void setMuted(const char* event, bool muted) { EventManager::GetInstance().DispatchEvent(event, muted); }

    SoundManager& player = SoundManager::Instance();
    std::vector<std::string> heard;
    std::vector<std::string> errors;
    std::map<std::string, const AudioSource*> sourceOf;
};

// The list heard must equal the list asked for, so a clip that is missing or plays under another
// name breaks the comparison. The music tracks are covered by the check that no error was logged.
TEST_F(SoundPlayer, EveryNamedSoundIsShipped) {
    const SoundConfig& c = player.SoundConfig;
    std::vector<std::string> effects{c.GameScroll,  c.ContinuityHit, c.ExtraReward, c.LevelWin, c.LevelFail,
                                     c.Slots,       c.PVPMatch,      c.PVPWin,      c.PVPFail,  c.ChangePlayer,
                                     c.DestroyBall, c.BuyBtn,        c.NorBtn,      c.Scroll,   c.Receive,
                                     c.PopUp,       c.PopDown,       "railHit"};
    for (const auto& list : {c.BallHit, c.BallPocket, c.CueHit})
        effects.insert(effects.end(), list.begin(), list.end());

    for (const std::string& name : effects) player.OnPlaySound(name);
    EXPECT_EQ(heard, effects);
    for (const std::string& name : {c.UIBGM, c.BallBGM}) player.OnPlayMusic(name, true);
    EXPECT_THAT(errors, ElementsAre());
}

// Volumes close to either end snap to it: 0.97 becomes 1 and 0.03 becomes 0, while 0.5 stays. The
// volume is read from the source of "receive", which is still sounding, to show that a later
// effect changes it too. The blanks around the first name are trimmed.
TEST_F(SoundPlayer, EachEffectSetsTheVolumeOfThoseStillSounding) {
    player.OnPlaySound("  receive ");
    for (const auto& [asked, set] : {std::pair{0.97f, 1.f}, {0.03f, 0.f}, {0.5f, 0.5f}}) {
        player.OnPlaySound("ballHit0", false, asked);
        EXPECT_EQ(sourceOf.at("receive")->volume(), set);
    }
}

// The loop has a source of its own, which muting leaves alone and OnStopSound stops. The one-shot
// effects are the reverse: they are muted but play on.
TEST_F(SoundPlayer, MutedEffectsAreDroppedButALoopRunsOnUntilStopped) {
    frame();
    player.OnPlaySound("levelwin");
    player.OnPlaySound("gameScroll", true);
    setMuted(EventSet::SOUND_EFFECT, true);
    run(1);
    const AudioSource& loop = *sourceOf.at("gameScroll");
    const AudioSource& effects = *sourceOf.at("levelwin");
    EXPECT_TRUE(effects.mute());
    EXPECT_TRUE(loop.isPlaying() && !loop.mute());

    player.OnStopSound();
    player.OnPlaySound("popup", false, 0.5);
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_TRUE(effects.isPlaying());
    // The muted "popup" is dropped before its volume of 0.5 is applied, so the shared source still
    // has 1.
    EXPECT_EQ(effects.volume(), 1);
    EXPECT_EQ(player.CurSoundStatus(), SoundStatus::Stop);
    EXPECT_THAT(heard, ElementsAre("levelwin", "gameScroll"));
}

// A stored 1 for music leaves the source muted after the first frame. The track asked for while
// muted, "ballbgm", is never heard, and unmuting brings back "uibgm". Asking for the track that is
// already on is written to the log as an error.
TEST_F(SoundPlayer, MusicMutedSinceTheLastRunComesBackWhereItWas) {
    Prefs::get().setInt("music", 1);
    Prefs::get().setInt("sound", 2);
    player.OnPlayMusic("uibgm", true);
    frame();
    const AudioSource& music = *sourceOf.at("uibgm");
    EXPECT_TRUE(music.mute());
    EXPECT_FALSE(player.GetSoundStatus());

    player.OnPlayMusic("ballbgm", true);
    setMuted(EventSet::SOUND_MUSIC, false);
    EXPECT_TRUE(music.isPlaying() && !music.mute());
    player.OnPlayMusic("uibgm", true);
    EXPECT_THAT(heard, ElementsAre("uibgm", "uibgm"));
    EXPECT_THAT(errors, ElementsAre("Truesame clip:uibgm"));
}

// Whether a click sounds is decided when the button is tapped, not when it is built, so a button
// made while muted clicks once effects are back on.
TEST_F(SoundPlayer, ButtonsClickAtFullVolumeUnlessEffectsAreMuted) {
    frame();
    setMuted(EventSet::SOUND_EFFECT, true);
    auto& button = ui::Stage::get().root().addNew<ui::Button>("built while muted");
    setMuted(EventSet::SOUND_EFFECT, false);
    button.setSize({200, 200});
    const auto tap = [&] {
        touch(TouchPhase::Began, {20, 20});
        touch(TouchPhase::Ended, {20, 20});
    };
    // Turns the effects down to 0.1 first, to show that the click does not take over that volume.
    player.OnPlaySound("ballHit0", false, 0.1f);
    tap();
    EXPECT_EQ(sourceOf.at("norbtn")->volume(), 1);

    setMuted(EventSet::SOUND_EFFECT, true);
    tap();
    setMuted(EventSet::SOUND_EFFECT, false);
    button.sound = player.ButtonSound(player.BuyBtnClip());
    tap();
    EXPECT_THAT(heard, ElementsAre("ballHit0", "norbtn", "buybtn"));
}

// A missing clip costs only that sound, and the logged path tells whether it was sought among the
// effects or the music. A bundle that does not open is treated differently, as the next test
// shows.
TEST_F(SoundPlayer, AMissingClipIsLoggedAndSkipped) {
    player.OnPlaySound("nothing");
    player.OnPlayMusic("nothing", true);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_THAT(errors, ElementsAre("加载声音错误：Assets/_Resources/Sounds/effect/nothing.mp3",
                                    "加载声音错误：Assets/_Resources/Sounds/music/nothing.mp3"));
}

TEST_F(SoundPlayer, ABundleThatDoesNotOpenIsFatal) {
    writeFile(dataFolder() / "Android/sounds.bundle", "damaged");
    EXPECT_THAT(fatalMessageOf([&] { player.OnPlaySound("popup"); }), HasSubstr("sounds.bundle"));
}

TEST_F(SoundPlayer, TheInstanceGoesWithItsSceneAndTheNextScenesOwnIsFound) {
    EXPECT_EQ(&player.node(), &sceneObject("SoundManager"));
    // Clearing the scene destroys the player's node, so the fixture's player reference must not be
    // used from here on.
    Scene::get().clear();
    const SoundManager& next = Scene::get().root().addChild("next").add<SoundManager>();
    EXPECT_EQ(&SoundManager::Instance(), &next);
}

// The clip's own entry comes first, since it is recorded as soon as playback begins. The second
// that follows covers many frames, so an event repeated on each frame would show up as extra
// entries.
TEST_F(SoundPlayer, AnAudioEventTellsOfTheStartAndTheEndOnce) {
    AudioEvent& watcher = AudioEvent::AddComponentToObject(Scene::get().root().addChild("rail"));
    watcher.EventPlayStart.add([this] { heard.push_back("start"); });
    watcher.EventPlayEnd.add([this] { heard.push_back("end"); });
    watcher.audioSource->playOneShot(player.GetEffectClip("railHit"));
    run(1);
    EXPECT_THAT(heard, ElementsAre("railHit", "start", "end"));
}

}  // namespace
