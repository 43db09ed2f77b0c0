/*
 * Builds small bundles in memory, some sound and some spoilt in one way, and runs the asset check
 * on a folder that holds a single one of them. The helpers do the damage, and refusalOf turns the
 * check's fatal message into a string that the tests compare with the path of the bundle and the
 * expected complaint. The last test goes through checkContent instead, with a copy of the shipped
 * set and one bad bundle added, to show that the asset check runs as part of the larger one.
 */
#include "app/checks/check_assets.h"

#include <gmock/gmock.h>

#include "app/checks/check.h"
#include "engine/render/image_file.h"
#include "support/failure.h"
#include "support/test_engine.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

constexpr const char* kMeasures = R"(<picture size="8"/>)";

/// A PNG whose header is sound and whose pixels are not.
std::string brokenPng() {
    std::string png = encodePng(Bitmap({8, 8}));
    // Four past the find skips the chunk's own name, so the eight letters replace the first eight
    // bytes of its data. The length of the file and the size in its header stay as they were, and
    // the damage comes to light when the pixels are decoded.
    png.replace(png.find("IDAT") + 4, 8, "broken!!");
    return png;
}

/// A bundle of one text whose compressed bytes are spoilt.
std::string damagedBundle() {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\n";
    std::string bundle = Bundle::archive({{"notes.txt", text}});
    // The data follows the first entry's header of 30 bytes, its name and its extra field.
    constexpr size_t kHeader = 30, kNameLength = 26, kExtraLength = 28;
    // Reads two bytes, the low one first: 9 and 0 give 9, the length of "notes.txt". The cast to
    // an unsigned byte keeps a value above 127 from turning negative before the shift.
    const auto field = [&](size_t at) {
        return size_t(std::uint8_t(bundle[at])) | size_t(std::uint8_t(bundle[at + 1])) << 8;
    };
    // Flipping all the bits changes the byte whatever it was. The entry's header and name stay
    // whole, so the entry is still found and the damage shows when it is read.
    bundle[kHeader + field(kNameLength) + field(kExtraLength) + 10] ^= '\xFF';
    return bundle;
}

/// What the check says of a set that holds only this bundle; empty when it passes.
std::string refusalOf(const std::string& bundle, fs::path& file) {
    const TemporaryFolder folder;
    // The folder is made here, so its path goes back through the parameter for the tests to match
    // against the start of the message.
    file = folder.path() / "Android/extra.bundle";
    writeFile(file, bundle);
    return fatalMessageOf([&] { app::checkAssets(folder.path()); });
}

TEST(AssetCheck, DecodesEverySoundAndPictureAndReadsEveryOtherEntry) {
    const Bundle sounds(shippedContent() / "Android/sounds.bundle");
    const std::string click = sounds.read("norbtn.mp3"), picture = encodePng(Bitmap({8, 8}));
    std::string clicks, wide = picture;
    // One click passes in the sound bundle below, so it is the length of forty that is refused.
    for (int i = 0; i < 40; ++i) clicks += click;
    constexpr size_t kPngWidth = 16;
    // The width is four bytes, high byte first: 0x2000 is 8192. The explicit length is needed
    // because the text begins with a zero byte.
    wide.replace(kPngWidth, 4, std::string("\0\0\x20\0", 4));

    fs::path file;
    EXPECT_EQ(refusalOf(Bundle::archive({{"s.mp3", click}, {"p.png", picture}, {"p.picture", kMeasures}}), file), "");
    const struct {
        const char* what;
        std::string bundle;
        const char* complaint;
    } cases[] = {
        {"a clip that is no MP3", Bundle::archive({{"s.mp3", "ID3 and then nothing"}}), "\"s.mp3\" is not an MP3 file"},
        {"a clip that runs on", Bundle::archive({{"s.mp3", clicks}}), "the clip \"s\" decodes to more than"},
        {"a picture that does not decode", Bundle::archive({{"p.png", brokenPng()}, {"p.picture", kMeasures}}),
         "the picture \"p\" does not decode"},
        {"two that do not decode",
         Bundle::archive({{"a/p.png", brokenPng()},
                          {"a/p.picture", kMeasures},
                          {"b/p.png", brokenPng()},
                          {"b/p.picture", kMeasures}}),
         "the picture \"a/p\" does not decode"},
        {"a picture without its pixels", Bundle::archive({{"p.picture", kMeasures}}), "no asset \"p.png\""},
        {"a picture over the caps", Bundle::archive({{"p.png", wide}, {"p.picture", kMeasures}}),
         "the picture \"p.png\" is 8192x8 pixels"},
        {"an entry that nothing else reads", damagedBundle(), "the asset \"notes.txt\" is damaged"},
    };
    for (const auto& c : cases) {
        const std::string refusal = refusalOf(c.bundle, file);
        EXPECT_THAT(refusal, testing::StartsWith(file.string() + ": " + c.complaint)) << c.what;
    }
}

TEST(AssetCheck, IsPartOfTheCheckOfASet) {
    const TemporaryFolder folder, scratch;
    // The rest of the set is the shipped one, so the complaint can come from nothing but the added
    // bundle.
    fs::copy(shippedContent(), folder.path(), fs::copy_options::recursive);
    writeFile(folder.path() / "Android/extra.bundle",
              Bundle::archive({{"p.png", brokenPng()}, {"p.picture", kMeasures}}));
    EXPECT_THAT(fatalMessageOf([&] { app::checkContent(folder.path(), scratch.path()); }),
                testing::EndsWith("extra.bundle: the picture \"p\" does not decode"));
}

}  // namespace
