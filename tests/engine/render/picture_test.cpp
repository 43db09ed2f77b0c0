/*
 * Packs headers made by hand into a bundle and loads a Picture from it, to check that sizes are
 * judged from the header alone. No image data follows the headers, so even the one accepted could
 * not be decoded.
 */
#include "engine/render/picture.h"

#include <gmock/gmock.h>

#include "engine/io/bundle.h"
#include "engine/io/files.h"
#include "support/failure.h"

namespace engine {
namespace {

// Writes the highest byte first, keeping the low eight bits of each shift: 4097 in four bytes is
// 00 00 10 01.
std::string bigEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text += char(value >> shift);
    return text;
}

/// No more than the header of a PNG, which is all that is read before a picture is decoded.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // The 13 counts the two sizes and the five bytes after them. Those hold zeros, so their length
    // is given; otherwise the string would end at the first.
    return "\x89PNG\r\n\x1a\n" + bigEndian(13, 4) + "IHDR" + bigEndian(width, 4) + bigEndian(height, 4) +
           std::string("\x08\x06\0\0\0", 5);
}

/// A JPEG's start, and the start of its frame: its length, precision, height and width.
std::string jpegHeader(std::uint16_t width, std::uint16_t height) {
    // Unlike in a PNG, the height comes before the width.
    return "\xFF\xD8\xFF\xC0" + bigEndian(11, 2) + "\x08" + bigEndian(height, 2) + bigEndian(width, 2) + "\x01\x01";
}

TEST(Pictures, AreRefusedBeforeTheyAreDecodedWhenTheirHeaderIsNoneOrOverACap) {
    const TemporaryFolder folder;
    const struct {
        const char* what;
        const char* file;
        std::string bytes;
        const char* complaint;
    } cases[] = {
        {"an SVG", "p.png", R"(<svg width="9000" height="9000"/>)", R"("p.png" is neither a PNG nor a JPEG file)"},
        {"empty", "p.png", "", R"("p.png" is neither a PNG nor a JPEG file)"},
        {"too wide a PNG", "p.png", pngHeader(4097, 10), R"("p.png" is 4097x10 pixels, more than the 4096 on a side)"},
        {"too tall a JPEG", "p.jpg", jpegHeader(10, 4097),
         R"("p.jpg" is 10x4097 pixels, more than the 4096 on a side)"},
        {"too many pixels", "p.png", pngHeader(2521, 1080),
         R"("p.png" is 2521x1080 pixels, more than the 4096 on a side and 2721600 in all that a picture may be)"},
        {"a width that wraps round", "p.png", pngHeader(0x80000000, 10), R"("p.png" is -2147483648x10 pixels)"},
    };
    // 2521 * 1080 is 2722680, one column too many although both sides are within 4096. The width
    // 0x80000000 turns negative as a signed number, so a check against the maximum alone would let
    // it pass.
    for (const auto& c : cases) {
        const auto file = folder.path() / "p.bundle";
        writeFile(file, Bundle::archive({{c.file, c.bytes}, {"p.picture", R"(<picture size="64"/>)"}}));
        Bundle bundle(file);
        EXPECT_THAT(fatalMessageOf([&] { const Picture loaded(bundle, "p"); }),
                    testing::StartsWith(file.string() + ": the picture " + c.complaint))
            << c.what;
    }

    const auto file = folder.path() / "fine.bundle";
    // The division rounds down, so the longest side times this height stays within the cap on
    // pixels.
    const std::string largest = pngHeader(kLongestPictureSide, kMostPicturePixels / kLongestPictureSide);
    writeFile(file, Bundle::archive({{"p.png", largest}, {"p.picture", R"(<picture size="64"/>)"}}));
    Bundle bundle(file);
    EXPECT_EQ(Picture(bundle, "p").texture->encoded(), largest);
}

}  // namespace
}  // namespace engine
