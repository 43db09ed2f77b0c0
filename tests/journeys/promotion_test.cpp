// The SDK's promoted games and the studio's promo, against a real server, on the home screen and the classic menu.
#include <atomic>
#include <future>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/http.h"
#include "engine/io/links.h"
#include "engine/render/image_file.h"
#include "engine/ui/stage.h"
#include "journeys/table_journey.h"
#include "match/legacy/menu_canvas.h"
#include "match/table.h"
#include "native/promo/promo_files.h"
#include "playtest/table_play.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace {
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Reply = LoopbackServer::Reply;
namespace fs = std::filesystem;

const std::string kCanvas = "Canvas/AllParent/";
const std::string kBar = kCanvas + "IconBar/";
const std::string kSlot = kCanvas + "PushItem/bind";
const std::string kPromo = kCanvas + "MoreGames/BGBlack";
/// The home screen's, in order.
const std::string kWallTiles[] = {"promoList/list/0", "promoList/list/1", "promoList/list/2",
                                  "promoList/list/3", "promoIcon1",       "promoIcon2"};
// The position of a colour is the number of its icon: the fixture serves kColours[2] as
// /icon2.png, so a colour read off a widget tells which picture it shows. The values must stay
// distinct for that to hold. The last one also colours /promo.png.
constexpr std::uint32_t kColours[] = {0xE92F2B, 0x1D63E0, 0x0B7F3E, 0xFFC414, 0x7B38C9, 0xFF7C14, 0x35BDF7};

// Makes a PNG of one opaque colour. Since every pixel is alike, the colour survives scaling, and
// colourShown can identify the picture from its middle pixel alone.
std::string pictureOf(std::uint32_t colour, PixelSize size) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            std::uint8_t* pixel = bitmap.at(x, y);
            // The highest byte goes into the first channel: 0xE92F2B becomes 0xE9, 0x2F, 0x2B.
            // colourShown packs the bytes in the same order, so the two must change together.
            pixel[0] = std::uint8_t(colour >> 16), pixel[1] = std::uint8_t(colour >> 8),
            pixel[2] = std::uint8_t(colour);
            pixel[3] = 255;
        }
    }
    return encodePng(bitmap);
}

std::string pictureOf(std::uint32_t colour) { return pictureOf(colour, {16, 16}); }

/// The test's video, made as large as `size` by a box that players pass over.
std::string paddedVideo(size_t size) {
    std::string video = readFile(testVideo()).value();
    // `size` must exceed the clip by at least 8 bytes, the length of the box's own header. These
    // are unsigned numbers, so a smaller value would wrap round to a huge padding.
    const size_t padding = size - video.size();
    // An MP4 box starts with its length, four bytes with the highest first, and the length counts
    // the header too. A padding of 0x01020304 is written as 01 02 03 04.
    for (const int shift : {24, 16, 8, 0}) video += char(padding >> shift);
    // Four bytes of length, four of "free" and padding - 8 zeros add up to the padding, so the
    // result is exactly `size` long.
    return video + "free" + std::string(padding - 8, '\0');
}

/// Every file in a folder, by name, with its size.
std::map<std::string, std::uintmax_t> filesIn(const fs::path& folder) {
    std::map<std::string, std::uintmax_t> files;
    // A cache folder may not exist yet, and the iterator would throw on it. No folder counts as no
    // files.
    if (!fs::exists(folder)) return files;
    for (const auto& file : fs::directory_iterator(folder)) files[file.path().filename()] = file.file_size();
    return files;
}

/// The colour in the middle of what an image shows; nothing when it shows nothing.
std::optional<std::uint32_t> colourShown(const std::string& path) {
    // A missing widget, one that is not on stage and one without a picture all give nothing, which
    // compares unequal to every colour. Tests can therefore compare the result with a colour
    // directly, without checking first that the widget is there.
    const auto* image = ui::Stage::get().root().find<ui::Image>(path);
    if (!image || !image->shownOnStage() || !image->picture()) return std::nullopt;
    const Bitmap& bitmap = image->picture()->texture->bitmap();
    const std::uint8_t* pixel = bitmap.at(bitmap.size.x / 2, bitmap.size.y / 2);
    return std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2];
}

// A widget scaled to zero is still in the tree and may count as being on stage, so the scale is
// checked as well.
bool shows(const std::string& path) {
    const auto* widget = ui::Stage::get().root().find(path);
    return widget && widget->shownOnStage() && widget->scale != Vec2(0);
}

// Each test fills `replies`, launches the game against the fixture's own server and reads the
// result from widgets, files and the server's list of requests. Replies, files and the request
// list carry over from one start to the next within a test, which is how the tests tell a download
// from a cached file.
class Promotion : public TableJourney {
protected:
    Promotion() {
        // Serves /icon0.png to /icon6.png. A path without an entry, such as /icon9.png, is
        // answered with 404.
        for (size_t i = 0; i < std::size(kColours); ++i)
            replies[fmt::format("/icon{}.png", i)] = {pictureOf(kColours[i])};
        replies["/clip.mp4"] = {readFile(testVideo()).value()};
        replies["/promo.png"] = {pictureOf(kColours[6])};
    }
    // Frees a handler that may still wait on /held.png, before the server member is destroyed. The
    // promise must be unset at this point: setting it twice throws, and a throw from a destructor
    // ends the program.
    ~Promotion() override { release.set_value(); }

    /// The server's icons, by the names of its pictures.
    void offerIcons(const std::vector<std::string>& names) {
        std::string list;
        for (const std::string& name : names)
            list += (name.find("://") == name.npos ? server.url("/" + name) : name) + "\n";
        replies["/sdk/icons.txt"] = {list};
    }
    // Each item's link ends in the name of its picture, so the link opened by a click tells which
    // item was clicked. With no names the document is still well formed, with an empty adlist.
    void offerPush(const std::vector<std::string>& names) {
        std::string items;
        for (const std::string& name : names)
            items += fmt::format(R"(<item icon="{}" linkUrl="https://example.com/{}" open="url"/>)",
                                 server.url("/" + name), name);
        replies["/sdk/push.xml"] = {fmt::format(
            "<root><extraparam><adShow>show</adShow><adClick>click</adClick></extraparam><adlist>{}</adlist></root>",
            items)};
    }

    /// The player has been here before, unless the run is the first.
    void start(int earlierStarts = 0, const std::string& address = "") {
        playtest::DriverOptions options{.settings = {.promoService = address.empty() ? server.url() : address}};
        // Without earlier starts the preference is left out altogether instead of being set to 0.
        if (earlierStarts > 0) options.prefs["startupCounter"] = earlierStarts;
        launchAtHome(std::move(options));
    }
    void openClassic() {
        player->tap("LoginUI/classicBtn");
        player->wait(1.2);
    }

    // Counts the requests since the test began, over all its starts. A check on a single run has
    // to compare with the count taken before it.
    int fetched(const std::string& path) const {
        return int(std::ranges::count(server.received(), path, &LoopbackServer::Request::path));
    }
    std::string analytics() const { return readFile(dataFolder() / "analytics.jsonl").value_or(""); }
    static match::MenuCanvas& canvas() { return playtest::table().menu.canvas(); }
    static std::vector<int> spare() { return canvas().iconBar()->m_iconIndexUnused; }

    // This and the next three members are declared before the server because its handler uses
    // them: they are built before it can receive a request and destroyed after it is gone.
    std::map<std::string, Reply> replies;
    /// The picture "/held.png" comes only once this is set.
    std::promise<void> release;
    // Tells the test that the request for /held.png has reached the handler. It is atomic because
    // the test polls it while the handler is at work.
    std::atomic<bool> held = false;
    // Taken from the first promise, so it stays bound to that one even after a test puts a new
    // promise into `release`.
    std::shared_future<void> released = release.get_future();
    LoopbackServer server{[this](const LoopbackServer::Request& request) {
        if (request.path == "/held.png") {
            held = true;
            // Blocks this reply until the test or the destructor sets the promise; then the path
            // is looked up like any other.
            released.wait();
        }
        const auto found = replies.find(request.path);
        return found == replies.end() ? Reply{.status = 404} : found->second;
    }};
};

TEST_F(Promotion, FiveIconsFillTheBottomRowAndTheWallAndAClickSwapsInTheSpareOne) {
    offerIcons({"icon0.png", "icon1.png", "icon2.png", "icon3.png", "icon4.png"});
    start();
    // A multiset leaves open which tile gets which icon, yet fails if an icon is missing or
    // appears twice.
    std::multiset<std::uint32_t> onTheWall;
    for (const std::string& tile : kWallTiles) {
        if (const auto colour = colourShown("Sprite/0/" + tile + "/loader")) onTheWall.insert(*colour);
    }
    EXPECT_EQ(onTheWall, std::multiset<std::uint32_t>(kColours, kColours + 5)) << "each icon once";
    // Five icons for six tiles: the last tile is hidden, not left empty.
    EXPECT_FALSE(shows("Sprite/0/promoIcon2"));

    openClassic();
    EXPECT_FALSE(shows(kBar + "topIcons"));
    // Widgets are numbered from 1 and icons from 0: button 0 is Icon01 and shows kColours[0]. The
    // four buttons take icons 0 to 3, which leaves 4 as the spare.
    for (int button = 0; button < 4; ++button)
        EXPECT_EQ(colourShown(fmt::format("{}bottomIcons/Icon0{}/loader", kBar, button + 1)), kColours[button]);
    EXPECT_THAT(spare(), ElementsAre(4));

    // Icon02 holds icon 1, so 1 is reported. Spare icon 4 takes its place and 1 becomes the spare,
    // so the two lists together still hold each icon once.
    player->tap(kBar + "bottomIcons/Icon02");
    EXPECT_THAT(analytics(), HasSubstr(R"("method":"OnIconClicked","arguments":[1])"));
    EXPECT_EQ(colourShown(kBar + "bottomIcons/Icon02/loader"), kColours[4]);
    EXPECT_THAT(spare(), ElementsAre(1));

    // Away from the main menu the bar goes, and with it the push item.
    player->tap(kCanvas + "MainMenu/BG/Dock/StatsBtn");
    player->wait(1.2);
    EXPECT_FALSE(widget(kBar + "bottomIcons/Icon01"));
}

TEST_F(Promotion, AClickOnTheWallReportsItsIconAndSwapsInOneThatWasNotShown) {
    offerIcons({"icon0.png", "icon1.png", "icon2.png", "icon3.png", "icon4.png", "icon5.png", "icon6.png"});
    start();
    const auto shownOn = [](const char* tile) { return colourShown(fmt::format("Sprite/0/{}/loader", tile)).value(); };
    const std::uint32_t first = shownOn("promoIcon1"), other = shownOn("promoIcon2");
    // The icons were offered in the order of kColours, so the position of the colour is the index
    // that the click must report.
    const auto clicked = std::ranges::find(kColours, first) - kColours;
    player->tap("LoginUI/promoIcon1");
    player->frame();
    EXPECT_THAT(analytics(), HasSubstr(fmt::format(R"("method":"OnIconClicked","arguments":[{}])", clicked)));
    // The new icon must differ from the one clicked and also from the one on the neighbouring
    // tile.
    const std::uint32_t next = shownOn("promoIcon1");
    EXPECT_NE(next, first);
    EXPECT_NE(next, other);
}

TEST_F(Promotion, FewIconsShowOnlyWhereTheyFitAndNoTileIsLeftEmpty) {
    // One icon goes to a single tile and leaves the classic bar without a row; three fill the
    // start of the list and bring up the top row. The bottom row needs more than three: the tests
    // with four and five icons find it.
    const struct {
        int icons;
        std::vector<std::string> onTheWall;
        bool topRow;
    } cases[] = {
        {1, {"promoIcon1"}, false},
        {3, {"promoList/list/0", "promoList/list/1", "promoList/list/2"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icons);
        std::vector<std::string> names;
        for (int i = 0; i < c.icons; ++i) names.push_back(fmt::format("icon{}.png", i));
        offerIcons(names);
        start();
        std::vector<std::string> shown;
        for (const std::string& tile : kWallTiles) {
            if (colourShown("Sprite/0/" + tile + "/loader")) shown.push_back(tile);
        }
        EXPECT_EQ(shown, c.onTheWall);

        openClassic();
        EXPECT_EQ(shows(kBar + "topIcons"), c.topRow);
        EXPECT_FALSE(shows(kBar + "bottomIcons"));
    }
}

TEST_F(Promotion, APictureIsFetchedOnceAndThenComesFromItsFile) {
    offerIcons({"icon0.png", "icon1.png", "icon2.png", "icon3.png"});
    offerPush({"icon6.png"});
    // The second run starts with the files that the first one left, so it must show the same
    // pictures without asking for them again.
    for (int run = 0; run < 2; ++run) {
        start();
        openClassic();
        EXPECT_EQ(colourShown(kBar + "bottomIcons/Icon04/loader"), kColours[3]);
        EXPECT_EQ(colourShown(kSlot + "/image"), kColours[6]);
    }
    // The list itself is asked for at each start, since it may have changed; only the pictures
    // come from files.
    EXPECT_EQ(fetched("/sdk/icons.txt"), 2);
    for (const char* picture : {"/icon0.png", "/icon3.png", "/icon6.png"}) EXPECT_EQ(fetched(picture), 1) << picture;
}

TEST_F(Promotion, OneAddressOnSeveralTilesAtOnceShowsOnEachAndIsCachedOnce) {
    offerIcons({"icon0.png", "icon0.png", "icon0.png"});
    start();
    for (const std::string& tile : {kWallTiles[0], kWallTiles[1], kWallTiles[2]})
        EXPECT_EQ(colourShown("Sprite/0/" + tile + "/loader"), kColours[0]) << tile;
    // No file exists yet when the three requests go out, so each tile downloads its own copy. The
    // file's name depends on the address, so they end up in one file.
    EXPECT_EQ(fetched("/icon0.png"), 3) << "the three were asked for together";
    EXPECT_EQ(filesIn(dataFolder() / "ImageCache").size(), 1);
}

TEST_F(Promotion, APictureIsKeptNoLargerThanItIsDrawnAndInProportion) {
    replies["/big.png"] = {pictureOf(kColours[0], {2048, 2048})};
    replies["/wide.png"] = {pictureOf(kColours[1], {1600, 900})};
    replies["/promo.png"] = {pictureOf(kColours[6], {2048, 1152})};
    replies["/gmg/kzng-promo.php"] = {server.url("/promo.png") + ",x,https://example.com/a"};
    offerIcons({"big.png", "big.png", "big.png", "big.png"});
    offerPush({"wide.png"});
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run ? "from the cache" : "downloaded");
        // An earlier start is needed for the promo to appear, as its picture is one of the three
        // measured here.
        start(1);
        openClassic();
        const struct {
            std::string image;
            std::uint32_t colour;
            Vec2 proportion;
        } cases[] = {
            {kBar + "bottomIcons/Icon01/loader", kColours[0], {1, 1}},
            {kSlot + "/image", kColours[1], {16, 9}},
            {kPromo + "/ImagePlace/Image", kColours[6], {16, 9}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.image);
            EXPECT_EQ(colourShown(c.image), c.colour);
            const auto& image = ui::Stage::get().root().at<ui::Image>(c.image);
            const PixelSize kept = image.picture()->texture->bitmap().size;
            const Vec2 room = image.size();
            // The picture may be no larger than the widget, with fractions rounded up, and at
            // least one side must reach it, rounded down. For example, 1600x900 in a room of
            // 160x160 would be kept as 160x90: the width fills the room, and 160/90 is still 16:9.
            EXPECT_TRUE(kept.x <= std::ceil(room.x) && kept.y <= std::ceil(room.y)) << kept.x << "x" << kept.y;
            EXPECT_TRUE(kept.x >= std::floor(room.x) || kept.y >= std::floor(room.y)) << "as large as fits";
            EXPECT_NEAR(float(kept.x) / float(kept.y), c.proportion.x / c.proportion.y, 0.01f);
        }
        // Closing the promo sets the clock going again before the next start.
        player->tap(kPromo + "/CloseBtn");
    }
    // The four entries with one address are asked for together in the first run, and the second
    // run adds no request.
    EXPECT_EQ(fetched("/big.png"), 4);
    EXPECT_EQ(fetched("/wide.png"), 1);
}

TEST_F(Promotion, WhatIsNoPictureIsNeitherShownNorCachedNorFetchedOffTheWeb) {
    const struct {
        const char* what;
        // With two icons the classic menu uses its top row: the bad one belongs to Icon05 and the
        // good one to Icon06.
        std::string address;
        Reply reply;
        bool fetched;
    } cases[] = {
        {"empty", "bad.png", {""}, true},
        {"undecodable", "bad.png", {"<html>Please log in</html>"}, true},
        {"missing", "bad.png", {.status = 404}, true},
        {"a file of this machine", "file:///etc/passwd", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offerIcons({c.address, "icon1.png"});
        replies["/bad.png"] = c.reply;
        for (int run = 0; run < 2; ++run) {
            // Three of the cases share this path and the server keeps counting, so only the growth
            // within this run matters.
            const int before = fetched("/bad.png");
            start();
            openClassic();
            // The button stays in its place although its picture could not be had, and the good
            // icon beside it is unaffected.
            EXPECT_TRUE(shows(kBar + "topIcons/Icon05"));
            EXPECT_FALSE(colourShown(kBar + "topIcons/Icon05/loader"));
            EXPECT_EQ(colourShown(kBar + "topIcons/Icon06/loader"), kColours[1]);
            EXPECT_EQ(fetched("/bad.png") > before, c.fetched) << "not cached, so fetched in every run";
        }
        std::vector<fs::path> cached;
        for (const auto& file : fs::directory_iterator(dataFolder() / "ImageCache")) cached.push_back(file.path());
        EXPECT_EQ(cached.size(), 1) << "only the good one";
    }
}

TEST_F(Promotion, APushListWithNothingToShowHidesTheItem) {
    // First there is no push.xml at all, so the server answers 404; then there is one with an
    // empty list. The order matters, because a reply stays once it is offered.
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed);
        if (listed) offerPush({});
        start();
        openClassic();
        EXPECT_FALSE(widget(kSlot));
        EXPECT_EQ(canvas().pushItem()->dataIndex, -1);
    }
}

TEST_F(Promotion, APictureStaysWhileAVideoMovesOnAfterFifteenSecondsOnScreen) {
    std::vector<std::string> opened;
    offerPush({"icon4.png", "icon5.png"});
    start();
    // Records the addresses that the game would open instead of handing them to the system.
    Links::get().launcher = [&](const std::string& address) { opened.push_back(address); };
    openClassic();
    // Used only until the next start; after that the tests ask the canvas for its item again.
    PushItem& item = *canvas().pushItem();
    EXPECT_EQ(colourShown(kSlot + "/image"), kColours[4]);
    player->wait(20);
    EXPECT_EQ(item.dataIndex, 0);
    // Loop is what moves a video on, so calling it directly shows that a picture refuses to move
    // by itself and not just because its time has not come.
    item.Loop();
    EXPECT_EQ(item.dataIndex, 0) << "nor does it move on when told to";

    player->tap(kSlot);
    player->frame();
    EXPECT_EQ(colourShown(kSlot + "/image"), kColours[5]);
    EXPECT_THAT(opened, ElementsAre("https://example.com/icon4.png"));
    EXPECT_THAT(analytics(), HasSubstr(R"("method":"exposure","arguments":["click",)"));

    offerPush({"clip.mp4", "icon4.png"});
    start();
    openClassic();
    EXPECT_TRUE(shows(kSlot + "/video"));
    EXPECT_FALSE(shows(kSlot + "/image"));
    // The item is on screen for about 12.4 seconds up to the second check: 1.2 on opening the
    // menu, these 10, and 1.2 on coming back. The 10 in Help would carry it past 15 if they
    // counted. The last 4 bring it to about 16.4, and it moves on.
    player->wait(10);
    EXPECT_EQ(canvas().pushItem()->dataIndex, 0);
    // Time off the main menu does not count.
    player->tap(kCanvas + "MainMenu/BG/Dock/HelpBtn");
    player->wait(10);
    player->tap(kCanvas + "Help/BackBtn");
    player->wait(1.2);
    EXPECT_EQ(canvas().pushItem()->dataIndex, 0);
    player->wait(4);
    EXPECT_EQ(canvas().pushItem()->dataIndex, 1);
    EXPECT_EQ(colourShown(kSlot + "/image"), kColours[4]);
}

TEST_F(Promotion, AVideoItemShowsTheFramesOfItsMp4AsTheyFallDue) {
    offerPush({"clip.mp4"});
    start();
    openClassic();
    ASSERT_TRUE(shows(kSlot + "/video"));
    const auto& video = ui::Stage::get().root().at<ui::Image>(kSlot + "/video");
    ASSERT_TRUE(video.picture());
    EXPECT_EQ(video.picture()->texture->bitmap().size, PixelSize(320, 180));
    const VideoPlayer& media = canvas().pushItem()->mediaPlayer;
    const int framesBefore = media.framesShown();
    // A copy, not a reference: the player draws later frames into the texture, and the comparison
    // needs the old pixels.
    const auto pixelsBefore = video.picture()->texture->bitmap().pixels;
    player->wait(1);
    // The clip runs at 25 frames a second; the margin of two allows for where the second begins
    // and ends between frames.
    EXPECT_NEAR(media.framesShown() - framesBefore, 25, 2);
    EXPECT_NE(video.picture()->texture->bitmap().pixels, pixelsBefore);
    EXPECT_TRUE(fs::exists(dataFolder() / "VideoCache"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder() / "VideoCache"), fs::directory_iterator()), 1);

    // Hidden, it stands still.
    player->tap(kCanvas + "MainMenu/BG/Dock/HelpBtn");
    player->wait(1.2);
    const int framesHidden = media.framesShown();
    player->wait(1);
    EXPECT_EQ(media.framesShown(), framesHidden);
}

TEST_F(Promotion, AVideoThatCannotBeDecodedShowsNothingAndIsNotKept) {
    // The first 2000 bytes only, so the download succeeds but the video is incomplete.
    replies["/broken.mp4"] = {readFile(testVideo()).value().substr(0, 2000)};
    offerPush({"broken.mp4"});
    for (int run = 0; run < 2; ++run) {
        start();
        openClassic();
        EXPECT_FALSE(shows(kSlot));
    }
    // Asked for once in each run, since nothing was kept from the first. The folder must exist for
    // the check below, as is_empty throws on a missing one.
    EXPECT_EQ(fetched("/broken.mp4"), 2);
    EXPECT_TRUE(fs::is_empty(dataFolder() / "VideoCache"));
}

TEST_F(Promotion, TheCachesKeepWithinTheirBoundTheLatestUsedAndWhatIsPromotedNow) {
    // 30 MiB each, so that a few videos are enough to reach the bound: the four that each case
    // keeps come to 120 MiB.
    constexpr size_t kVideoSize = size_t{30} << 20;
    const std::string video = paddedVideo(kVideoSize);
    const struct {
        const char* what;
        /// At each start, the videos of the push items; the first is the one shown.
        std::vector<std::vector<int>> starts;
        // In the first case the oldest go. In the second, video 0 is used again at the fourth
        // start, which makes it newer than 1 and 2. In the third, 0 is not shown again but is
        // still on the list at each start, so it outlasts 3, which was downloaded later.
        std::set<int> kept;
    } cases[] = {
        {"a new video at each start", {{0}, {1}, {2}, {3}, {4}, {5}, {6}}, {3, 4, 5, 6}},
        {"the first shown again from its file", {{0}, {1}, {2}, {0}, {4}, {5}, {6}}, {0, 4, 5, 6}},
        {"the first promoted at each start, not shown",
         {{0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
         {0, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The number of the case is part of the name, so the counts of requests in one case do not
        // mix with those of another.
        const auto clip = [&](int number) { return fmt::format("case{}-{}.mp4", &c - cases, number); };
        fs::remove_all(dataFolder() / "VideoCache");
        for (const std::vector<int>& items : c.starts) {
            std::vector<std::string> names;
            for (const int item : items) names.push_back(clip(item));
            offerPush(names);
            // Only the one shown is served, and once.
            replies["/" + names.front()] = {video};
            start();
            openClassic();
            EXPECT_TRUE(shows(kSlot + "/video")) << names.front();
            // From here on the server answers 404 for this video, until a start shows it again.
            replies.erase("/" + names.front());
        }
        // One request in all means that later uses came from the file. In the second case video 0
        // is served again at the fourth start, so only this count shows that it was not downloaded
        // twice.
        for (const int item : c.kept) EXPECT_EQ(fetched("/" + clip(item)), 1) << clip(item);

        std::uintmax_t total = 0;
        // The bound covers both folders together, not each of them.
        for (const char* folder : {"ImageCache", "VideoCache"}) {
            for (const auto& [name, size] : filesIn(dataFolder() / folder)) total += size;
        }
        EXPECT_LE(total, promo::kCachesBound);
        std::set<std::string> kept, cached;
        for (const int item : c.kept) kept.insert(promo::cacheName(server.url("/" + clip(item))) + ".mp4");
        for (const auto& [name, size] : filesIn(dataFolder() / "VideoCache")) cached.insert(name);
        EXPECT_EQ(cached, kept);
    }
}

TEST_F(Promotion, ThePromoWaitsForALaterStartThenStopsTheClockOverTheClassicMenuUntilItIsClicked) {
    // The spaces and the line break round the fields must be trimmed off, or neither the picture's
    // address nor the link would match.
    replies["/gmg/kzng-promo.php"] = {
        fmt::format(" {} ,unused,https://example.com/new-game\n", server.url("/promo.png"))};
    std::vector<std::string> opened;
    start();
    openClassic();
    EXPECT_EQ(fetched("/gmg/kzng-promo.php"), 0) << "not at the first start";

    start(1);
    Links::get().launcher = [&](const std::string& address) { opened.push_back(address); };
    openClassic();
    // An assertion, because the next lines look the request up and use what they find; without a
    // request that would read past the end of the list.
    ASSERT_EQ(fetched("/gmg/kzng-promo.php"), 1);
    // Kept in a variable so that the iterator found below points into a list that is still alive.
    const auto requests = server.received();
    EXPECT_EQ(std::ranges::find(requests, "/gmg/kzng-promo.php", &LoopbackServer::Request::path)->query, "id=34");
    EXPECT_TRUE(shows(kPromo));
    EXPECT_EQ(colourShown(kPromo + "/ImagePlace/Image"), kColours[6]);
    // The whole game stands still under the promo, and a click or the close button must bring the
    // time scale back to 1.
    EXPECT_EQ(Clock::get().timeScale, 0);
    EXPECT_THAT(ask("tap " + kCanvas + "MainMenu/BG/Practice"), HasSubstr(R"("ok":false)")) << "the menu lies under it";

    player->tap(kPromo + "/ImagePlace/Image");
    EXPECT_THAT(opened, ElementsAre("https://example.com/new-game"));
    EXPECT_EQ(Clock::get().timeScale, 1);
    EXPECT_FALSE(shows(kPromo));
    // This tap was refused while the promo lay over the menu; now it goes through, and the promo
    // does not come back.
    player->tap(kCanvas + "MainMenu/BG/Practice");
    EXPECT_FALSE(shows(kPromo)) << "once a start";
}

TEST_F(Promotion, ThePromoCanBeClosedAndAShortOrFailedReplyShowsNothing) {
    const struct {
        const char* what;
        Reply reply;
        bool shown;
    } cases[] = {
        {"three fields", {"/promo.png,x,https://example.com/a"}, true},      {"blank", {" \r\n"}, false},
        {"two fields", {"/promo.png,https://example.com/a"}, false},         {"failed", {.status = 500}, false},
        {"no picture there", {"/icon9.png,x,https://example.com/a"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reply reply = c.reply;
        // The table leaves out the server's address, which is put in front here. The blank reply
        // does not begin with a slash and goes out unchanged.
        if (reply.body.starts_with('/')) reply.body = server.url() + reply.body;
        replies["/gmg/kzng-promo.php"] = reply;
        start(1);
        openClassic();
        EXPECT_EQ(shows(kPromo), c.shown);
        // The clock may stop only when the promo is really on screen; otherwise the player would
        // face a frozen menu with nothing to close.
        EXPECT_EQ(Clock::get().timeScale, c.shown ? 0 : 1);
        if (c.shown) player->tap(kPromo + "/CloseBtn");
        EXPECT_FALSE(shows(kPromo));
        EXPECT_EQ(Clock::get().timeScale, 1);
    }
}

TEST_F(Promotion, APromoThatArrivesDuringAMatchShowsNothing) {
    replies["/gmg/kzng-promo.php"] = {server.url("/held.png") + ",x,https://example.com/a"};
    replies["/held.png"] = {pictureOf(kColours[6])};
    start(1);
    // openClassic would not do here: it waits through the driver, whose frames wait for the
    // network, and the reply is held back until further down.
    player->tap("LoginUI/classicBtn");
    // Unlike the driver's, these frames do not wait for the network.
    while (!held) player->engine().frame(TestEngine::kFrame);
    playtest::startMatch(GAME_MODE::PRACTICE, MODE_TYPE::SOLO);
    release.set_value();
    // A fresh promise for the destructor to set, since this one is already used up.
    release = {};
    player->wait(1);
    EXPECT_FALSE(shows(kPromo));
    EXPECT_EQ(Clock::get().timeScale, 1);
    // The promo object is there but was not made active, so it is the match that kept it from
    // showing.
    EXPECT_TRUE(canvas().promo() && !canvas().promo()->promoActive);
}

TEST_F(Promotion, WhatItsFilesHoldReachesTheLogOnlyEscaped) {
    // The line and paragraph separators, NEL in UTF-8 and in Latin-1, a byte that UTF-8 never uses, and a character
    // cut short.
    const std::string pieces[] = {"a\u2028b", "b\u2029c", "c\u0085d", "d\x85g", "g\xffh", "h\xe2\x80i"};
    // U+2028 is E2 80 A8 in UTF-8, so the last piece is the start of such a character without its
    // third byte. Each piece has its own letters on both sides, which tie a match to one place:
    // the byte 85 alone is also the second half of NEL, C2 85.
    const std::string text = "a\u2028b\u2029c\u0085d\x85g\xffh\xe2\x80i";
    const std::string escaped = R"(a\u2028b\u2029c\u0085d\x85g\xffh\xe2\x80i)";
    std::string icons;
    for (int i = 0; i < 5; ++i) icons += "icon" + text + "\n";
    replies["/sdk/icons.txt"] = {icons};
    replies["/sdk/push.xml"] = {"<root><extraparam><adShow>" + text +
                                "</adShow><adClick>click</adClick></extraparam><adlist/></root>"};
    start();
    openClassic();
    const std::string log = readFile(dataFolder() / "cuebright.log").value_or("");
    EXPECT_THAT(log, HasSubstr("icon" + escaped));
    EXPECT_THAT(log, HasSubstr("<adShow>" + escaped + "</adShow>"));
    // The escaped text being there does not rule out a raw copy elsewhere in the log, so each raw
    // piece is looked for too.
    for (const std::string& piece : pieces) EXPECT_THAT(log, testing::Not(HasSubstr(piece))) << escapedForLog(piece);
}

TEST_F(Promotion, WithoutAnAddressNothingIsAskedAndNothingShows) {
    // Everything is on offer and the promo is due after five starts, so the silence checked below
    // comes from the missing address and not from an empty server.
    offerIcons({"icon0.png", "icon1.png", "icon2.png", "icon3.png", "icon4.png", "icon5.png"});
    offerPush({"icon4.png"});
    replies["/gmg/kzng-promo.php"] = {server.url("/promo.png") + ",x,https://example.com/a"};
    std::vector<std::string> asked;
    // Stops at the splash so that the recorder is in place before the game scene can ask for
    // anything.
    launchToSplash(atHome({.prefs = {{"startupCounter", 5}}}));
    // The capture copies the present handler before the new one replaces it. Calling
    // Http::get().answerInProcess from inside would call this same function without end.
    Http::get().answerInProcess = [&, offline = Http::get().answerInProcess](const HttpCall& call) {
        asked.push_back(call.url);
        return offline(call);
    };
    player->waitForGameScene();
    player->wait(0.5);
    openClassic();
    player->wait(20);
    EXPECT_TRUE(server.received().empty());
    // What is still asked for is answered in process and has a path without a host; none of it may
    // concern the icons, the push list or the promo.
    for (const std::string& url : asked) {
        EXPECT_TRUE(url.starts_with('/')) << url;
        EXPECT_THAT(url, testing::Not(testing::AnyOf(HasSubstr("sdk"), HasSubstr("gmg"), HasSubstr("icon")))) << url;
    }
    // Looks through all visible widgets instead of a few known paths, so a promotion in an
    // unexpected place is found as well.
    for (const auto& each : playtest::visibleWidgets()) {
        EXPECT_EQ(each.path.find("promo"), std::string::npos) << each.path;
        EXPECT_FALSE(each.path.starts_with(kBar) || each.path.starts_with(kSlot) || each.path.starts_with(kPromo))
            << each.path;
    }
}

}  // namespace
