/*
 * Checks that an MP3 from a bundle either decodes in full or stops with a fatal message that names
 * its bundle and clip. Each row of one table is packed into a new bundle, opened as a clip and
 * decoded, and the message caught is held against the row's complaint.
 */
#include "engine/audio/audio_clip.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "support/failure.h"
#include "support/test_engine.h"

namespace engine {
namespace {

std::string repeated(const std::string& piece, int times) {
    std::string whole;
    for (int i = 0; i < times; ++i) whole += piece;
    return whole;
}

TEST(Clips, DecodeInFullOrAreRefusedWithTheirBundleAndName) {
    Bundle sounds(shippedContent() / "Android/sounds.bundle");
    const std::string click = sounds.read("norbtn.mp3"), music = sounds.read("ballbgm.mp3");
    const struct {
        const char* what;
        std::string mp3;
        const char* complaint;
    } cases[] = {
        {"a click of the release", click, ""},
        {"the release's music", music, ""},
        {"a click that runs on far beyond the length that its header gives", repeated(click, 40),
         "the clip \"s\" decodes to more than the 0.16 s that its header says"},
        {"music longer than the cap", repeated(music, 13),
         "the clip \"s\" decodes to more than the 600 s that a clip may"},
        {"a start of a click, then no sound", click.substr(0, 1000) + std::string(20'000, '\x55'),
         "the clip \"s\" does not decode "},
    };
    const TemporaryFolder folder;
    const auto file = folder.path() / "s.bundle";
    for (const auto& c : cases) {
        writeFile(file, Bundle::archive({{"s.mp3", c.mp3}}));
        Bundle bundle(file);
        const std::string refusal = fatalMessageOf([&] { decodeInFull(bundle, AudioClip(bundle, "s.mp3")); });
        // Only the message before its first bracket is compared, so what stands in brackets may
        // vary. Without a bracket, find gives npos and the whole message counts. An empty
        // complaint expects an empty message, that is, no refusal.
        EXPECT_EQ(refusal.substr(0, refusal.find('(')), *c.complaint ? file.string() + ": " + c.complaint : "")
            << c.what;
    }
}

}  // namespace
}  // namespace engine
