// From a recipe, through the encoder and the game's own mixer, to what the sound card receives.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "pack/sounds/recipe.h"
#include "pack/sounds/signal.h"
#include "support/failure.h"
#include "support/test_engine.h"

namespace {
using namespace engine;
using pack::framesIn;

std::string render(const std::string& attributes, const std::string& track) {
    const auto xml = fmt::format("<sound peak='-6' {}>\n<track>{}</track></sound>", attributes, track);
    return pack::renderMp3(Element::parse(xml, "sound.xml"));
}

// The largest distance from zero on either side. It needs at least one sample.
float peakOf(const std::vector<float>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

/// SDL's "disk" driver stands in for the sound card.
struct Speaker : testing::Test, TestEngine {
    using Frame = std::array<std::int16_t, 2>;

    Speaker() {
        // SDL reads these when it opens the device, so they must be set before `openDevice`.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
        Audio::get().openDevice();
    }

    /// A steady A3, which ends where it began: each note dies away under the next.
    void loopTone(int seconds) {
        // The first note gives the length and 2 * seconds - 1 more follow, so one second has two
        // notes and eleven have 22.
        const auto track = fmt::format("<tone ratio='1' decay='3' attack='0.3'/><notes play='A3:.5 {}'/>",
                                       join(std::vector<std::string>(2 * seconds - 1, "A3"), " "));
        const auto mp3 = render(fmt::format("length='{}' loop='true'", seconds), track);
        source.clip = Bundle(writeBundle("tone.bundle", {{"tone.mp3", mp3}})).load<AudioClip>("tone.mp3");
        source.loop = true;
        source.play();
    }

    /// The left channel from now on, without what the driver had mixed but not yet written.
    std::vector<float> listen(double seconds) {
        constexpr size_t kUnderWay = 4096;
        // Starts 4096 frames beyond the end of the file, so that sound mixed before the latest
        // change is not taken for its effect.
        const size_t first = framesRecorded() + kUnderWay;
        // The file is still growing, so the wait below lasts until it holds all the frames that
        // are copied from it.
        std::vector<Frame> frames(framesIn(seconds));
        while (framesRecorded() < first + frames.size()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::memcpy(frames.data(), readFile(recording)->data() + first * sizeof(Frame), frames.size() * sizeof(Frame));

        std::vector<float> left;
        // Brings 16-bit samples into the range from -1 to just below 1.
        for (const Frame& each : frames) left.push_back(each[0] / 32768.f);
        return left;
    }
    size_t framesRecorded() const { return std::filesystem::file_size(recording) / sizeof(Frame); }

    /// Long enough to be streamed.
    static constexpr int kLong = 11;
    const std::filesystem::path recording = dataFolder() / "recording.raw";
    // Lives in the scene of the TestEngine base, which is built before the members.
    AudioSource& source = Scene::get().root().addChild("speaker").add<AudioSource>();
};

TEST_F(Speaker, LoopsJoinWithoutAGapOrAClick) {
    // One clip short enough to be kept whole and one that is streamed, since each has its own way
    // of joining the end to the start.
    for (int seconds : {1, kLong}) {
        loopTone(seconds);
        frame();
        // Half a second more than the clip, so that at least one join is heard wherever in the
        // loop the listening begins.
        const std::vector<float> heard = listen(seconds + 0.5);
        EXPECT_NEAR(peakOf(heard), 0.5, 0.03);

        // Each sample of a sine follows from the two before it.
        const float turn = float(2 * std::cos(glm::radians(360.0) * 220 / pack::kSampleRate));
        // For a steady sine, the next sample is `turn` times the last minus the one before it,
        // whatever the phase or volume. What is left over is near zero, except where the wave is
        // broken.
        std::vector<float> surprises;
        for (size_t i = 2; i < heard.size(); ++i) surprises.push_back(heard[i] - turn * heard[i - 1] + heard[i - 2]);
        EXPECT_LT(peakOf(surprises), 0.005) << seconds;  // A single lost sample would give 0.015.
        // A sine at this volume crosses zero too steeply to stay there for four samples, so such a
        // run would be a gap.
        EXPECT_EQ(std::ranges::search_n(heard, 4, 0.f).size(), 0u) << seconds;
    }
}

TEST_F(Speaker, VolumeMutePauseAndStopReachWhatIsSounding) {
    for (int seconds : {1, kLong}) {
        SCOPED_TRACE(seconds);
        // Listens anew at each use. No frame runs between the changes below, so each must reach
        // the mixer by itself.
        const auto peak = [&] { return peakOf(listen(0.5)); };
        loopTone(seconds);
        EXPECT_EQ(peak(), 0) << "it may yet be muted in this frame";
        frame();

        source.setVolume(0.5);
        // Half of the recorded peak of 0.5.
        EXPECT_NEAR(peak(), 0.25, 0.02);
        source.setMute(true);
        EXPECT_EQ(peak(), 0);
        source.setMute(false);
        Audio::get().setPaused(true);
        // The audio was paused on its own, so pausing and resuming the whole engine must not set
        // it going again.
        engine().setPaused(true);
        engine().setPaused(false);
        EXPECT_EQ(peak(), 0);
        Audio::get().setPaused(false);
        // The volume set before the mute and the pauses must still hold.
        EXPECT_NEAR(peak(), 0.25, 0.02);
        source.stop();
        EXPECT_EQ(peak(), 0);
    }
}

TEST(Recipes, GiveTheSameBytesEveryTime) {
    // The noise is the part that could differ from one run to the next; it too must come out the
    // same.
    const auto hiss = [] { return render("length='0.2'", "<noise hz='900'/><hit/>"); };
    EXPECT_EQ(hiss(), hiss());
}

TEST(Recipes, MistakesAreNamedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<notes play='C4 H4'/>", "sound.xml:2: there is no note \"H4\""},
        {"<notes play='C4:0'/>", "sound.xml:2: bad length"},
        {"<notes play='C4:2 D4:1 | E4'/>", "sound.xml:2: a bar is not four beats"},
        {"<tone hz='90' decay='0'/>", "sound.xml:2: \"decay\" must be above 0"},
        {"<tone hz='90' q='2'/><hit/>", "sound.xml:2: <tone> takes no \"q\""},
        {"<tone ratio='1'/><hit/>", "sound.xml:1: the sound is silent"},
    };
    for (const auto& [track, complaint] : cases) {
        EXPECT_THAT(fatalMessageOf([&] { render("length='0.1'", track); }), testing::StartsWith(complaint));
    }
}

}  // namespace
