/*
 * Plays a clip of 0.48 s from a shipped bundle through a source on a scene node and checks when
 * the source counts as playing. The fixture gives each test a fresh engine, clip and source; the
 * tests then run frames and ask isPlaying.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "support/failure.h"
#include "support/test_engine.h"

namespace {
using namespace engine;

struct AudioSources : testing::Test, TestEngine {
    Bundle sounds{shippedContent() / "Android/sounds.bundle"};
    std::shared_ptr<const AudioClip> ratchet = sounds.load<AudioClip>("gameScroll.mp3");
    AudioSource& source = Scene::get().root().addChild("speaker").add<AudioSource>();
};

TEST_F(AudioSources, PlayForTheClipsLengthInRealTimeOutsidePauses) {
    ASSERT_DOUBLE_EQ(ratchet->length(), 0.48);
    Clock::get().timeScale = 0;
    source.setMute(true);
    source.playOneShot(ratchet);
    run(0.3);
    Audio::get().setPaused(true);
    run(2);
    Audio::get().setPaused(false);
    // Playing time is now 0.3 + 0.15 = 0.45 s, just short of 0.48 s: the 2 s under setPaused do
    // not count, while the stopped game clock and the mute hold nothing up. The next 0.05 s pass
    // the end.
    run(0.15);
    EXPECT_TRUE(source.isPlaying());
    run(0.05);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSources, LoopUntilTheirNodeIsSwitchedOff) {
    source.clip = ratchet;
    source.loop = true;
    source.play();
    run(2);
    EXPECT_TRUE(source.isPlaying());

    source.node().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    // Playing on a node that is switched off starts nothing.
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSources, PlayOnQuietlyWithoutASoundCard) {
    setenv("SDL_AUDIODRIVER", "none", true);
    testing::internal::CaptureStderr();
    Audio::get().openDevice();
    source.playOneShot(ratchet);
    frame();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSources, AClipThatIsNoMp3IsRefusedByName) {
    Bundle damaged(writeBundle("damaged.bundle", {{"text.mp3", std::string(5000, 'x')}, {"empty.mp3", ""}}));
    for (const std::string& name : damaged.names()) {
        EXPECT_THAT(fatalMessageOf([&] { damaged.load<AudioClip>(name); }), testing::HasSubstr(name));
    }
}

}  // namespace
