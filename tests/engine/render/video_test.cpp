// The video player, on a real MP4.
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/render/video.h"
#include "support/test_engine.h"

namespace engine {
namespace {

constexpr double kVideoSeconds = 2;

struct Video : testing::Test, TestEngine {
    static constexpr double kFrame = 1.0 / 60;

    Video() {
        // Collects what the engine logs, so that a test can look for the player's complaint.
        Log::get().onLine.add([this](LogLevel, std::string_view line) { (log += line) += '\n'; });
    }

    /// The player's clock only moves while it plays, a frame of the game at a time.
    void play(double seconds) {
        // A fraction of a frame is cut off: play(0.51) advances 30 frames, not 30.6.
        for (int frames = int(seconds / kFrame); frames > 0; --frames) player.advance(kFrame);
    }
    // Returns a copy, so a picture kept by a test does not change when the player decodes the next
    // one.
    std::vector<std::uint8_t> pixels() const { return player.texture()->bitmap().pixels; }

    VideoPlayer player;
    std::string log;
};

TEST_F(Video, DecodesItsFramesInStepWithTheTimeGivenAndPausesOnTheSpot) {
    ASSERT_TRUE(player.open(testVideo()));
    EXPECT_EQ(player.size(), PixelSize(320, 180));
    EXPECT_EQ(player.framesShown(), 1) << "the first frame is there before it plays";
    EXPECT_FALSE(player.playing());
    const auto first = pixels();
    EXPECT_NE(first, std::vector<std::uint8_t>(first.size())) << "a picture, not a blank";

    play(1);
    EXPECT_EQ(player.framesShown(), 1) << "paused until told";
    player.play();
    play(1);
    // The frame shown on opening, plus 25 for the second played.
    EXPECT_NEAR(player.framesShown(), 26, 1) << "25 frames a second";
    const auto second = pixels();
    EXPECT_NE(second, first) << "the test pattern moves";

    player.pause();
    play(0.5);
    EXPECT_NEAR(player.framesShown(), 26, 1);
    EXPECT_EQ(pixels(), second);
}

TEST_F(Video, AStallInTheGameDoesNotBecomeAStallInDecoding) {
    ASSERT_TRUE(player.open(testVideo()));
    player.play();
    player.advance(1.5);
    // 1.5 seconds hold 37 frames, but one call to `advance` may show only a few of them.
    EXPECT_LE(player.framesShown(), 5) << "a few frames, and the video falls behind";
    play(kFrame * 2);
    // Two game frames last 0.033 seconds, less than the 0.04 of a video frame, so at most one more
    // is due. A player that caught up would show many.
    EXPECT_LE(player.framesShown(), 6) << "without owing the rest";
}

TEST_F(Video, EndsOnItsLastFrameOrStartsAgain) {
    int ends = 0;
    player.onFinished.add([&] { ++ends; });
    ASSERT_TRUE(player.open(testVideo()));
    player.play();
    play(kVideoSeconds + 0.5);
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(player.framesShown(), 50, 1);
    // At the end `play` has no effect; opening the file again is what rewinds it.
    player.play();
    EXPECT_FALSE(player.playing()) << "until it is opened again";

    player.loop = true;
    ASSERT_TRUE(player.open(testVideo()));
    player.play();
    play(2 * kVideoSeconds + 0.5);
    EXPECT_TRUE(player.playing());
    // Starting over is not finishing, so the callback stays at its one call from the first part.
    EXPECT_EQ(ends, 1);
    // 4.5 seconds at 25 frames make 112.5. The count runs on through the loops but began anew with
    // `open`, or the first 50 would be in it.
    EXPECT_NEAR(player.framesShown(), 112, 2);
}

TEST_F(Video, AFileThatHoldsNoVideoIsRefusedAndLogged) {
    const TemporaryFolder folder;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"a picture's name", "\x89PNG\r\n\x1a\n but not a video"},
        {"cut short", readFile(testVideo()).value().substr(0, 2000)},
    };
    for (const auto& c : cases) {
        const auto file = folder.path() / c.what;
        writeFile(file, c.bytes);
        // Emptied for each file, so an earlier complaint cannot pass for this one's.
        log.clear();
        EXPECT_FALSE(player.open(file)) << c.what;
        EXPECT_FALSE(player.isOpen()) << c.what;
        EXPECT_FALSE(player.texture()) << c.what;
        EXPECT_THAT(log, testing::HasSubstr("cannot play")) << c.what;
    }
    // A path with no file behind it makes `open` return false as well, rather than throw.
    EXPECT_FALSE(player.open(folder.path() / "missing"));
}

}  // namespace
}  // namespace engine
