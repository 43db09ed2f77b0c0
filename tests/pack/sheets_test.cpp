/*
 * Writes small SVG sheets into temporary folders, reads them back as drawings and renders those to
 * image files. `sheetOf` does the writing and reading, and the tests then look at names, bytes and
 * pixels or at the message of a failure. An unknown format is refused while the sheet is read, a
 * transparent JPEG only when it is rendered.
 */
#include "pack/pictures/sheets.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/render/image_file.h"
#include "support/failure.h"

namespace {
namespace fs = std::filesystem;

/// The pictures of one sheet, with no shared definitions.
std::vector<pack::Drawing> sheetOf(const engine::TemporaryFolder& folder, const std::string& pictures) {
    // `shared` is created but left empty, as `readSheets` is given both folders.
    const fs::path sheets = folder.path() / "sheets", shared = folder.path() / "defs";
    fs::create_directories(sheets);
    fs::create_directories(shared);
    engine::writeFile(sheets / "sheet.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200">)" + pictures + "</svg>");
    return pack::readSheets(sheets, shared);
}

TEST(Sheets, AnOpaquePictureMayBeKeptAsJpegAtItsDensity) {
    const engine::TemporaryFolder folder;
    const auto drawings = sheetOf(folder, R"(
        <svg id="sky" width="200" height="100" data-density="0.5" data-format="jpeg"><rect width="200" height="100" fill="#C4568E"/></svg>
        <svg id="badge" width="40" height="40"><circle cx="20" cy="20" r="16" fill="#FFD27A"/></svg>)");
    ASSERT_EQ(drawings.size(), 2u);
    const auto& sky = drawings[0];
    const auto& badge = drawings[1];
    EXPECT_EQ(sky.file(), "sky.jpg");
    EXPECT_EQ(badge.file(), "badge.png");

    const std::string jpeg = pack::render(sky);
    ASSERT_GE(jpeg.size(), 2u);
    // Every JPEG file starts with these two bytes.
    EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
    const auto pixels = engine::decodeImage(jpeg);
    ASSERT_TRUE(pixels);
    // The density scales both sides: 200 x 100 at 0.5 gives 100 x 50.
    EXPECT_EQ(pixels->size, engine::PixelSize(100, 50));
    // JPEG keeps the colour closely, and every pixel opaque.
    EXPECT_NEAR(pixels->pixels[0], 0xC4, 4);
    // Four bytes make a pixel, with alpha last, so the walk starts at 3 and goes on in fours.
    for (size_t alpha = 3; alpha < pixels->pixels.size(); alpha += 4) ASSERT_EQ(pixels->pixels[alpha], UINT8_MAX);
    // Byte 0 of a PNG is not a letter; the name follows it in bytes 1 to 3.
    EXPECT_EQ(pack::render(badge).substr(1, 3), "PNG");
}

TEST(Sheets, AJpegPictureMustBeOpaqueAndTheFormatKnown) {
    const engine::TemporaryFolder folder;
    // The circle leaves the corners of its square bare, and that is enough to make the picture
    // unfit for JPEG.
    const auto drawings = sheetOf(folder, R"(
        <svg id="round" width="40" height="40" data-format="jpeg"><circle cx="20" cy="20" r="16" fill="#FFD27A"/></svg>)");
    EXPECT_THAT(fatalMessageOf([&] { pack::render(drawings.at(0)); }), testing::HasSubstr("must be opaque"));

    const engine::TemporaryFolder other;
    EXPECT_THAT(fatalMessageOf([&] { sheetOf(other, R"(<svg id="x" width="4" height="4" data-format="webp"/>)"); }),
                testing::HasSubstr("data-format is png or jpeg"));
}

}  // namespace
