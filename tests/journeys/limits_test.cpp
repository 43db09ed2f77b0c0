// Start-up against servers that send more than anyone should hold: the game refuses it, and its memory shows it.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include <fstream>
#include <functional>
#include <map>

#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/render/image_file.h"
#include "framework/update/version_files.h"
#include "native/promo/promo_files.h"
#include "pack/publish.h"
#include "support/loopback_server.h"
#include "support/players.h"
#include "support/repeated.h"
#include "support/shell.h"
#include "support/short_lines.h"
#include "support/test_engine.h"

using namespace engine;
using testing::HasSubstr;
using Fault = LoopbackServer::Fault;
using Reply = LoopbackServer::Reply;
namespace fs = std::filesystem;

namespace {

constexpr long kMegabyte = 1L << 20;
/// What a refused download may cost over a start that downloads nothing large.
constexpr long kMostExtra = 50 * kMegabyte;
constexpr const char* kContent = "/KV_8Ball/1.0.0/Android/";
constexpr int kIcons = 5;

void appendChunk(std::string& png, const char* type, const std::string& data) {
    for (const std::uint32_t length = std::uint32_t(data.size()); const int shift : {24, 16, 8, 0})
        png += char(length >> shift);
    const std::string body = type + data;
    png += body;
    const auto crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
    for (const int shift : {24, 16, 8, 0}) png += char(crc >> shift);
}

/// A true grey PNG that is small as a file and huge as pixels: its rows are all black.
std::string hugeGreyPng(int side) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string row(size_t(side) + 1, '\0'), packed, out(1 << 16, '\0');
    for (int y = 0; y < side; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            packed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    std::string png = "\x89PNG\r\n\x1a\n", header;
    for (const int shift : {24, 16, 8, 0}) header += char(side >> shift);
    header += header;
    header += std::string{8, 0, 0, 0, 0};  // 8 bits of grey, no interlace.
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}

/// A push configuration of 60 KB whose 5000 items are each given a copy of its two report addresses, 40 KB, when it
/// is read: 200 MB in all.
std::string pushConfigurationOfCopiedReports() {
    constexpr int kItems = 5'000;
    const std::string address(20'000, 'h');
    return fmt::format(
        "<root><extraparam><adShow>{0}</adShow><adClick>{0}</adClick></extraparam><adlist>{1}</adlist></root>", address,
        repeated("<i/>", kItems));
}

std::string smallPicture() {
    Bitmap bitmap({16, 16});
    std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), std::uint8_t{200});
    return encodePng(bitmap);
}

/// An opaque PNG of noise, which no compression makes smaller.
std::string noisyPicture(int side) {
    Bitmap bitmap({side, side});
    std::uint32_t state = 1;
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
        state = state * 1103515245u + 12345u;
        bitmap.pixels[i] = i % 4 == 3 ? std::uint8_t{255} : std::uint8_t(state >> 24);
    }
    return encodePng(bitmap);
}

/// 433 bytes: a JPEG's start of a frame of 257 by 257 pixels, then an SVG of 12000 by 12000. Nothing in it is a zero
/// byte, which would end the image library's search for an SVG's tag.
std::string svgBehindAJpegHeader() {
    constexpr size_t kFileSize = 433;
    // The start of the picture, then the frame: its length, precision, height, width and one component.
    std::string bytes = "\xFF\xD8\xFF\xC0\x01\x01\x08\x01\x01\x01\x01\x01\x01\x11\x01";
    bytes += R"(<svg xmlns="http://www.w3.org/2000/svg" width="12000" height="12000">)"
             R"(<rect width="12000" height="12000" fill="#3a7"/>)";
    const std::string end = "</svg>\n";
    bytes += std::string(kFileSize - bytes.size() - end.size(), ' ') + end;
    return bytes;
}

/// A resource server that publishes the shipped content, a time service that knows no time, and a promotion server
/// with five small icons.
class Servers {
public:
    Servers() {
        pack::writeServerTree(shippedContent(), tree_.path());
        std::string icons;
        for (int i = 0; i < kIcons; ++i) icons += server.url(fmt::format("/icon{}.png", i)) + "\n";
        replies["/sdk/icons.txt"] = {icons};
        answerEveryIcon({smallPicture()});
        replies["/sdk/push.xml"] = {"<root><adlist/></root>"};
    }

    /// Each of the five icons with this reply.
    void answerEveryIcon(const Reply& reply) {
        for (int i = 0; i < kIcons; ++i) replies[fmt::format("/icon{}.png", i)] = reply;
    }

    /// Serves the bytes from a file in place of a reply, so that the test holds no copy of them while the game runs: a
    /// program's peak takes in what the test held as it started it.
    void publish(const std::string& path, const std::string& bytes) {
        replies.erase(path);
        writeFile(tree_.path().string() + path, bytes);
    }

    /// A push item that shows the server's picture `name`.
    void offerPush(const std::string& name) {
        replies["/sdk/push.xml"] = {
            fmt::format(R"(<root><adlist><item icon="{}" linkUrl="https://example.com/" open="url"/></adlist></root>)",
                        server.url(name))};
    }

    /// What the server says once the content's list has changed; the bundle that it names is the server's to send.
    void announceNewContent(const std::string& bundle) {
        const std::string list = bundle + "|" + update::digestOf("another " + bundle) + "\n";
        replies[std::string(kContent) + "VersionNo/resList.txt"] = {list};
        replies[std::string(kContent) + "VersionNo/version.txt"] = {update::digestOf(list) + "\r\n"};
    }

    std::map<std::string, Reply> replies;
    LoopbackServer server{[this](const LoopbackServer::Request& request) {
        if (const auto found = replies.find(request.path); found != replies.end()) return found->second;
        const auto file = readFile(tree_.path().string() + request.path);
        return file ? Reply{*file} : Reply{.status = 404};
    }};

private:
    TemporaryFolder tree_;
};

/// A start of a player who has played before, up to the home screen and into the classic menus, where the icons are
/// shown; its whole run, which ends by listing the widgets shown, its log and the number of pictures cached.
struct Start {
    Ending ending;
    std::string log;
    long picturesCached;
};

/// `prepare` is given the data folder once the player has been there before.
Start startAgainst(const Servers& servers, const std::function<void(const fs::path&)>& prepare = {}) {
    Shell shell;
    // Under AddressSanitizer, what is freed is held back for a while to catch a late use, and would count as held.
    shell.environment += " ASAN_OPTIONS=quarantine_size_mb=0";
    playtest::Driver(atHome({.dataFolder = shell / "data", .now = 0})).wait(2);
    if (prepare) prepare(shell / "data");
    shell.write("config.json",
                fmt::format(R"({{"resourceServer": "{0}", "timeService": "{0}", "promoService": "{0}"}})",
                            servers.server.url()));
    const Ending ending = shell.run("playtest --data data --config config.json --now 0",
                                    "wait 4\ntap LoginUI/classicBtn\nwait 3\nstate\nwidgets\n");
    const fs::path cache = shell / "data/ImageCache";
    return {ending, readFile(shell / "data/cuebright.log").value_or(""),
            fs::exists(cache) ? long(std::distance(fs::directory_iterator(cache), fs::directory_iterator())) : 0};
}

bool shown(const Start& start, const std::string& path) {
    return start.ending.out.find(fmt::format(R"("path":"{}")", path)) != std::string::npos;
}

/// The four icons of the classic menu's bottom row.
void expectTheBottomRowShown(const Start& start) {
    for (int button = 1; button <= 4; ++button) {
        const std::string icon = fmt::format("Canvas/AllParent/IconBar/bottomIcons/Icon0{}/loader", button);
        EXPECT_TRUE(shown(start, icon)) << icon;
    }
}

struct Flood {
    const char* name;
    void (*spoil)(Servers&);
    /// A part of the warning.
    const char* warning;
    /// How many of the five icons are cached.
    int picturesCached;
};

void PrintTo(const Flood& flood, std::ostream* out) { *out << flood.name; }

const Flood kFloods[] = {
    {"BundleAnnouncedAt8GB",
     [](Servers& s) {
         s.announceNewContent("csv.bundle");
         s.replies[std::string(kContent) + "csv.bundle"].fault = Fault::EndlessAnnounced;
     },
     "csv.bundle", kIcons},
    {"BundleWithoutEnd",
     [](Servers& s) {
         s.announceNewContent("csv.bundle");
         s.replies[std::string(kContent) + "csv.bundle"].fault = Fault::Endless;
     },
     "csv.bundle", kIcons},
    {"ListWithoutEnd",
     [](Servers& s) {
         s.replies[std::string(kContent) + "VersionNo/version.txt"] = {"999\r\n"};
         s.replies[std::string(kContent) + "VersionNo/resList.txt"].fault = Fault::Endless;
     },
     "resList.txt", kIcons},
    {"ListOf1MBOfTheShortestLinesWithItsVersion",
     [](Servers& s) {
         constexpr std::size_t kLength = (std::size_t{1} << 20) - 1;
         const std::string list = shortLines(kLength / kShortestLine, kLength);
         s.replies[std::string(kContent) + "VersionNo/resList.txt"] = {list};
         s.replies[std::string(kContent) + "VersionNo/version.txt"] = {update::digestOf(list) + "\r\n"};
     },
     "resList.txt", kIcons},
    {"PushConfigurationAnnouncedAt8GB", [](Servers& s) { s.replies["/sdk/push.xml"].fault = Fault::EndlessAnnounced; },
     "push.xml", kIcons},
    {"PushConfigurationWhoseItemsCopyItsReports",
     [](Servers& s) { s.replies["/sdk/push.xml"] = {pushConfigurationOfCopiedReports()}; }, "push.xml", kIcons},
    {"IconListWithoutEnd", [](Servers& s) { s.replies["/sdk/icons.txt"].fault = Fault::Endless; }, "icons.txt", 0},
    {"IconListOfAMegabyteOfLines", [](Servers& s) { s.replies["/sdk/icons.txt"] = {repeated("a\n", kMegabyte / 2)}; },
     "icons.txt", 0},
    {"TimeOfAMegabyteOfBrackets",
     [](Servers& s) { s.replies["/common/getSystemTime"] = {std::string(kMegabyte, '[')}; }, "getSystemTime", kIcons},
    {"PromoReplyOfAMegabyteOfCommas",
     [](Servers& s) { s.replies["/gmg/kzng-promo.php"] = {std::string(kMegabyte, ',')}; }, "kzng-promo.php", kIcons},
    {"IconsAnnouncedAt8GB", [](Servers& s) { s.answerEveryIcon({.fault = Fault::EndlessAnnounced}); }, "icon0.png", 0},
    {"IconsOf20000By20000Pixels", [](Servers& s) { s.answerEveryIcon({hugeGreyPng(20'000)}); }, "20000x20000", 0},
    {"IconsOf100MBInChunks", [](Servers& s) { s.answerEveryIcon({.fault = Fault::LongChunked}); },
     "icon0.png: the answer is larger than", 0},
    {"IconsOfAnSvgBehindAJpegHeader", [](Servers& s) { s.answerEveryIcon({svgBehindAJpegHeader()}); },
     "icon0.png is not a picture", 0},
};

class Flooded : public testing::TestWithParam<Flood> {};

TEST_P(Flooded, RefusesWithAWarningAndNeedsNoMoreMemoryThanAnOrdinaryStart) {
    const Start ordinary = startAgainst(Servers());
    ASSERT_EQ(ordinary.ending.status, 0) << ordinary.ending.err;

    Servers servers;
    GetParam().spoil(servers);
    const Start flooded = startAgainst(servers);
    EXPECT_EQ(flooded.ending.status, 0) << flooded.ending.err;
    EXPECT_THAT(flooded.ending.out, HasSubstr(R"("curScreen":"MainMenu")")) << "the classic menus are open";
    EXPECT_THAT(flooded.log, testing::ContainsRegex(std::string("warning: [^\n]*") + GetParam().warning));
    EXPECT_EQ(flooded.picturesCached, GetParam().picturesCached);
    EXPECT_LE(flooded.ending.peakMemory, ordinary.ending.peakMemory + kMostExtra)
        << "an ordinary start's peak is " << ordinary.ending.peakMemory / kMegabyte << " MB";
}

INSTANTIATE_TEST_SUITE_P(Servers, Flooded, testing::ValuesIn(kFloods));

TEST(Pictures, FiveIconsAndAPushPictureAtTheirCapsShowWithinTheMemoryOfAnOrdinaryStart) {
    const Start ordinary = startAgainst(Servers());
    ASSERT_EQ(ordinary.ending.status, 0) << ordinary.ending.err;

    Servers servers;
    {
        const std::string largest = noisyPicture(promo::kLargestPictureSide);
        for (int i = 0; i < kIcons; ++i) servers.publish(fmt::format("/icon{}.png", i), largest);
        servers.publish("/push.png", largest);
    }
    servers.offerPush("/push.png");
    const Start start = startAgainst(servers);
    EXPECT_EQ(start.ending.status, 0) << start.ending.err;
    expectTheBottomRowShown(start);
    EXPECT_TRUE(shown(start, "Canvas/AllParent/PushItem/bind/image"));
    EXPECT_LE(start.ending.peakMemory, ordinary.ending.peakMemory + kMostExtra)
        << "an ordinary start's peak is " << ordinary.ending.peakMemory / kMegabyte << " MB, and this one's "
        << start.ending.peakMemory / kMegabyte << " MB";
}

TEST(Pictures, ACacheFileLargerThanAnyPictureIsNotReadButFetchedAgain) {
    const Start ordinary = startAgainst(Servers());
    ASSERT_EQ(ordinary.ending.status, 0) << ordinary.ending.err;

    const Servers servers;
    const Start start = startAgainst(servers, [&](const fs::path& data) {
        // Written a piece at a time, so that the test holds none of it as the game starts.
        constexpr int kMegabytes = 100;
        fs::create_directories(data / "ImageCache");
        std::ofstream file(data / "ImageCache" / promo::cacheName(servers.server.url("/icon0.png")), std::ios::binary);
        const std::string piece = smallPicture() + std::string(kMegabyte, '\0');
        for (int i = 0; i < kMegabytes; ++i) file.write(piece.data(), std::streamsize(kMegabyte));
    });
    EXPECT_EQ(start.ending.status, 0) << start.ending.err;
    expectTheBottomRowShown(start);
    EXPECT_EQ(start.picturesCached, kIcons);
    EXPECT_LE(start.ending.peakMemory, ordinary.ending.peakMemory + kMostExtra)
        << "an ordinary start's peak is " << ordinary.ending.peakMemory / kMegabyte << " MB";
}

TEST(Pictures, TheirSizeIsReadFromTheHeaderAlone) {
    Bitmap bitmap({3, 2});
    const std::string png = encodePng(bitmap), huge = hugeGreyPng(20'000);
    const struct {
        const char* what;
        std::string bytes;
        std::optional<PixelSize> size;
    } cases[] = {
        {"a PNG", png, PixelSize(3, 2)},
        {"a JPEG", encodeJpeg(Bitmap({5, 7}), 90), PixelSize(5, 7)},
        {"a huge PNG", huge, PixelSize(20'000, 20'000)},
        {"a PNG cut short in its header", png.substr(0, 20), std::nullopt},
        {"a JPEG cut short", encodeJpeg(Bitmap({5, 7}), 90).substr(0, 30), std::nullopt},
        {"no picture", "GIF89a", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(pictureSize(c.bytes), c.size) << c.what;
    EXPECT_LT(huge.size(), 1 << 20) << "small enough to pass any cap on downloads";
}

TEST(Pictures, AreDecodedOnlyAsTheFormatThatTheirHeaderIs) {
    constexpr std::string_view kGif(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00,\x00\x00\x00\x00"
        "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
        35);
    const struct {
        const char* what;
        std::string bytes;
        std::optional<PixelSize> size;
    } cases[] = {
        {"a PNG", smallPicture(), PixelSize(16, 16)},
        {"a JPEG", encodeJpeg(Bitmap({5, 7}), 90), PixelSize(5, 7)},
        {"an SVG behind a JPEG header", svgBehindAJpegHeader(), std::nullopt},
        {"an SVG", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)", std::nullopt},
        {"a GIF", std::string(kGif), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto bitmap = decodeImage(c.bytes);
        EXPECT_EQ(bitmap ? std::optional(bitmap->size) : std::nullopt, c.size) << c.what;
    }
}

TEST(Pictures, ScaledDownAsTheyAreDecodedTheyAverageEachBoxByItsOpacity) {
    // Opaque red over half transparent blue, then clear.
    Bitmap bitmap({4, 2});
    const std::uint8_t red[] = {255, 0, 0, 255}, blue[] = {0, 0, 128, 128};
    for (int x = 0; x < 2; ++x) std::copy_n(red, 4, bitmap.at(x, 0)), std::copy_n(blue, 4, bitmap.at(x, 1));
    const std::string png = encodePng(bitmap);
    const struct {
        const char* what;
        PixelSize within;
        PixelSize size;
        std::vector<std::uint8_t> pixels;
    } cases[] = {
        {"half as large", {2, 2}, {2, 1}, {128, 0, 64, 192, 0, 0, 0, 0}},
        {"a pixel", {1, 1}, {1, 1}, {64, 0, 32, 96}},
        {"held to its narrower side", {100, 1}, {2, 1}, {128, 0, 64, 192, 0, 0, 0, 0}},
        {"never larger than it is", {8, 8}, {4, 2}, bitmap.pixels},
    };
    for (const auto& c : cases) {
        const auto scaled = decodeImage(png, c.within);
        ASSERT_TRUE(scaled) << c.what;
        EXPECT_EQ(scaled->size, c.size) << c.what;
        EXPECT_EQ(scaled->pixels, c.pixels) << c.what;
    }
}

}  // namespace
