// The start of the game, against a real resource server.
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/http.h"
#include "engine/io/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/stage.h"
#include "framework/resources/res_manager.h"
#include "framework/screen/layer_manager.h"
#include "framework/time/game_tool.h"
#include "framework/update/hot_update.h"
#include "framework/update/logo.h"
#include "journeys/journey.h"
#include "journeys/update_journey.h"
#include "pack/publish.h"
#include "playtest/table_play.h"
#include "screens/home/name_ui.h"
#include "support/loopback_server.h"
#include "support/short_lines.h"
#include "support/test_engine.h"

using namespace engine;
using namespace KV::Scripts::module::Game;
using testing::ElementsAre;
using testing::MatchesRegex;
using Fault = LoopbackServer::Fault;
using Reply = LoopbackServer::Reply;
namespace fs = std::filesystem;

namespace {

// Port 1 of the loopback address normally has no listener, so a connection is refused at once. A
// start against it plays a server that is out of reach, without waiting for a timeout.
constexpr const char* kNobodyListens = "http://127.0.0.1:1";
constexpr const char* kVersionPath = "VersionNo/version.txt";
constexpr const char* kListPath = "VersionNo/resList.txt";
// The order matters: the n-th character of a release's name is the version of the n-th bundle
// here. The last path has a folder and a space, so each test that fetches it also covers
// subfolders and the escaping of addresses.
constexpr const char* kBundles[] = {"a", "b", "fx/c 1"};
// Both go into the upper bound for a start's length: 1 + 30 + 15 = 46 seconds together with the
// frames around the total.
constexpr auto kTotal = std::chrono::seconds(30), kPauseFirst = std::chrono::seconds(1);
/// However loaded the machine, the game gives up at the total; only the frames before and after it add.
constexpr auto kFramesAroundTheTotal = std::chrono::seconds(15);

playtest::DriverOptions from(const std::string& resourceServer) {
    return {.settings = {.resourceServer = resourceServer}};
}

/// By their paths below the platform's folder.
using Replies = std::map<std::string, Reply>;

// The single asset is the version character 100 times over, so the first byte read back from an
// installed bundle tells its version. Two bundles of the same version are byte for byte equal, and
// so have the same digest.
std::string bundleOf(char version) { return Bundle::archive({{"version.png", std::string(100, version)}}); }

enum class Versions { Named, Digests };

/// A release is named by the versions of its three bundles, such as "121". The game takes such versions on trust; the
/// packing tool writes digests instead.
Replies release(const std::string& name, Versions versions = Versions::Named) {
    // For "121" the replies hold a.bundle with version 1, b.bundle with 2 and fx/c 1.bundle with
    // 1, the list has one "path|version" line for each, and the version file says "121".
    const bool digests = versions == Versions::Digests;
    Replies replies;
    for (size_t i = 0; i < std::size(kBundles); ++i) {
        const std::string bundle = bundleOf(name[i]);
        replies[fmt::format("{}.bundle", kBundles[i])] = {bundle};
        // The first pass creates the list's reply through operator[], and later passes append to
        // it, so the list is complete only after the loop.
        replies[kListPath].body +=
            fmt::format("{}.bundle|{}\n", kBundles[i], digests ? update::digestOf(bundle) : name.substr(i, 1));
    }
    // With digests the version is that of the whole list, so it has to be computed after the loop.
    // A test that changes the list of such a release must also replace this reply, or the two no
    // longer agree. The line end is part of the file, and the game is expected to keep it when it
    // stores the version.
    replies[kVersionPath] = {(digests ? update::digestOf(replies[kListPath].body) : name) + "\r\n"};
    return replies;
}

/// The release that the running game would load; "-" for a bundle that it does not have, as the package has none.
std::string installed() {
    // The bundles are found through the game's own lookup rather than in the download folder, so a
    // packaged bundle would count as well. A mixed state shows as a mixed name, such as "121" when
    // only b has moved from 1 to 2.
    std::string name;
    for (const char* bundle : kBundles) {
        const fs::path file = KV::ResManager::BundleFile(bundle);
        name += fs::exists(file) ? Bundle(file).read("version.png")[0] : '-';
    }
    return name;
}

/// Each test begins with release 111 installed.
class Updating : public Journey {
protected:
    // The members below are initialised before this body runs, so serve can already fill the empty
    // optional.
    Updating() { startOn(release("111")); }

    // Replaces the server of the previous start, if there was one. The new one has an empty log,
    // so fetched() tells only of what was asked since the last call. The replies are moved into
    // the handler, so later changes to a test's own map do not reach the server.
    void serve(Replies replies) {
        server.emplace([replies = std::move(replies)](const LoopbackServer::Request& request) {
            // What remains after the platform's prefix is removed is the key in Replies. A path
            // without an entry gets a 404, which is why erasing an entry is enough to play a
            // missing file.
            const auto found = replies.find(replaceAll(request.path, "/KV_8Ball/1.0.0/Android/", ""));
            return found == replies.end() ? Reply{.status = 404} : found->second;
        });
    }
    // One whole start of the game against these replies. Tests that must step through the splash
    // frame by frame call serve and launchToSplash instead.
    void startOn(Replies replies) {
        serve(std::move(replies));
        launch(from(server->url()));
    }
    // Names come in the order of the requests, without folder and ending: "VersionNo/resList.txt"
    // becomes "resList" and "fx/c 1.bundle" becomes "c 1".
    std::vector<std::string> fetched() const {
        std::vector<std::string> names;
        for (const auto& request : server->received()) names.push_back(fs::path(request.path).stem());
        return names;
    }

    // The downloads' own folder, with the installed bundles, the version file and, while an update
    // is unfinished, the staged files under "down".
    const fs::path folder = dataFolder() / "Android";
    std::optional<LoopbackServer> server;
};

TEST_F(Journey, APublishedUpdateChangesATableAndTheGameShowsIt) {
    Bundle::Files tables = shippedFiles("csv.bundle");
    // Two heading lines come first, then the rows. Each row has the same name, so the random
    // button gives a known result whichever row it picks.
    tables["name.csv"] = "编号,昵称\nID,name\n1,新来的\n2,新来的\n3,新来的\n4,新来的\n";
    const Publication publication({{"csv.bundle", tables}});
    const LoopbackServer& server = publication.server();
    launchAtHome(from(server.url()));
    openScreen<NameUI>();
    player->wait(0.5);
    player->tap("NameUI/randomBtn");
    EXPECT_EQ(widget("NameUI/txt").value().text, "新来的");

    // The version, the list and the one bundle that differs from the package. A fourth request
    // would mean that an unchanged bundle was fetched too.
    ASSERT_EQ(server.received().size(), 3);
    EXPECT_EQ(server.received().back().path, "/KV_8Ball/1.0.0/Android/csv.bundle");
    for (const auto& request : server.received()) EXPECT_THAT(request.query, MatchesRegex("ver=[0-9]{1,7}"));
}

TEST_F(Journey, WithoutSettingsNothingLeavesTheMachineAndTheDateIsTrusted) {
    launchToSplash();
    int answered = 0;
    // The handler in place is copied into the capture before the new one is assigned, so the
    // wrapper can pass each call on to it. A call that it leaves unanswered, or answers with an
    // error, would have needed the network and fails the test.
    Http::get().answerInProcess = [&, offline = Http::get().answerInProcess](const HttpCall& call) {
        const auto answer = offline(call);
        EXPECT_TRUE(answer && answer->error.empty()) << call.url;
        ++answered;
        return answer;
    };
    player->wait(1.2);
    EXPECT_EQ(Scene::get().name(), "1");
    EXPECT_EQ(answered, 2) << "the version, and the home screen's request for the time";
    EXPECT_TRUE(GameTool::CheckLocalTime());
    EXPECT_FALSE(widget("Canvas/Parent/Logo"));
}

// From 111 to 122 only b and c change, so a must not appear in any of the requests.
TEST_F(Updating, FetchesOnlyWhatChangedAndResumesWhereItFailed) {
    Replies broken = release("122");
    // The last bundle now gets a 404 after b has arrived. The update cannot be committed, but b
    // stays staged for the next start.
    broken.erase("fx/c 1.bundle");
    startOn(broken);
    EXPECT_THAT(fetched(), ElementsAre("version", "resList", "b", "c 1"));

    startOn(release("122"));
    EXPECT_THAT(fetched(), ElementsAre("version", "resList", "c 1"));
    EXPECT_EQ(installed(), "122");
    // The staging folder goes once the commit is complete. One that stayed behind would look like
    // unfinished work to the next start.
    EXPECT_FALSE(fs::exists(folder / "down"));

    // Only the part before the bar is compared, so "122|with a remark" counts as the installed 122
    // and neither list nor bundle is asked for. The stored file still takes over the new text as a
    // whole.
    Replies same = release("122");
    same[kVersionPath] = {"122|with a remark"};
    startOn(same);
    EXPECT_THAT(fetched(), ElementsAre("version"));
    EXPECT_EQ(readFile(folder / kVersionPath), "122|with a remark");

    launch();
    EXPECT_EQ(installed(), "122") << "with no server set";
}

// The spoilers are plain function pointers, so the lambdas in the table below can capture nothing
// and work only on the replies they are given.
struct Failure {
    const char* name;
    /// Spoils release 222. Without it, nothing listens.
    void (*spoil)(Replies&);
    /// Whether the set is refused for what it holds, and so waits for the server's next version.
    bool refused = false;
};

// GoogleTest finds this by argument-dependent lookup and shows the name for a failing parameter.
// Without it the report would show the bytes of the struct.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

// Adds a line to the list and also serves the file under that path with forward slashes. The
// update can then fail only because of the path itself, not because the file is missing. The line
// has no line end, so a second call on the same replies would run the two together.
void alsoList(Replies& replies, const std::string& path) {
    replies[kListPath].body += path + "|2";
    replies[replaceAll(path, "\\", "/")] = {"gotcha"};
}

// The cases follow the order of the update: connection, version, list, paths in the list, then
// bundles. Whatever goes wrong, the installed release must stay 111 as a whole.
const Failure kFailures[] = {
    {"Refused", nullptr},
    {"VersionMissing", [](Replies& r) { r.erase(kVersionPath); }},
    {"VersionEmpty", [](Replies& r) { r[kVersionPath] = {"\r\n"}; }},
    {"VersionIsMoreThanALine", [](Replies& r) { r[kVersionPath].body += "|" + std::string(2000, '.'); }},
    {"ListMissing", [](Replies& r) { r.erase(kListPath); }},
    {"ListEmpty", [](Replies& r) { r[kListPath] = {""}; }},
    {"ListIsALoginPage", [](Replies& r) { r[kListPath] = {"<html>Please log in</html>"}; }},
    {"ListCutShort", [](Replies& r) { r[kListPath].fault = Fault::CutShort; }},
    {"PathClimbs", [](Replies& r) { alsoList(r, "..\\..\\prefs.sqlite"); }},
    {"PathIsAbsolute", [](Replies& r) { alsoList(r, "/gotcha"); }},
    {"PathIsTheVersionFile", [](Replies& r) { alsoList(r, "VersionNo/gameVersion.txt"); }},
    {"PathIsAFolder", [](Replies& r) { alsoList(r, "fx"); }},
    {"BundleMissing", [](Replies& r) { r.erase("b.bundle"); }},
    {"BundleEmpty", [](Replies& r) { r["b.bundle"] = {""}; }},
    {"BundleCutShort", [](Replies& r) { r["b.bundle"].fault = Fault::CutShort; }},
    {"BundleHalfUploaded", [](Replies& r) { r["b.bundle"].body.resize(100); }},
    // Its version is taken on trust, so the damage is found only by the check.
    {"BundleDamagedInside", [](Replies& r) { r["b.bundle"].body[100] ^= 1; }, true},
    {"SwitchedAfterTheVersion", [](Replies& r) { r[kVersionPath] = {update::digestOf("an earlier list")}; }},
    {"RolledBackAfterTheList",
     [](Replies& r) {
         // The digest must be taken before the next line swaps the bundle. All three bundles of
         // 222 are equal, so this digest is right for a and c, and only b, which is now version 1,
         // does not match its line in the list.
         r[kListPath].body = replaceAll(r[kListPath].body, "|2", "|" + update::digestOf(r["b.bundle"].body));
         r["b.bundle"] = {bundleOf('1')};
     }},
    {"BundleStalls", [](Replies& r) { r["b.bundle"].fault = Fault::StallsHalfWay; }},
};

// Updating is already a test through Journey, so only the parameter interface is added.
// TestWithParam would bring in testing::Test a second time.
class FailedUpdate : public Updating, public testing::WithParamInterface<Failure> {};

TEST_P(FailedUpdate, StartsOnTheOldContentAndSucceedsLater) {
    // The replies are declared in the if itself, while the condition is whether there is a
    // spoiler. A null spoiler takes the other branch, where no server is asked.
    if (Replies replies = release("222"); GetParam().spoil) {
        GetParam().spoil(replies);
        startOn(replies);
    } else {
        launch(from(kNobodyListens));
    }
    EXPECT_EQ(installed(), "111");
    // The stored version must not move ahead of the content. If it already said 222, the next
    // start would see nothing to do and stay on the old bundles.
    EXPECT_EQ(readFile(folder / kVersionPath), "111\r\n");

    startOn(release("222"));
    // A set refused for its content is remembered by its version: with 222 still on the server,
    // only the version file is asked for. The change to 223 lifts the refusal, although a and b
    // are the same as before.
    if (GetParam().refused) {
        EXPECT_THAT(fetched(), ElementsAre("version"));
        EXPECT_EQ(installed(), "111");
        startOn(release("223"));
        EXPECT_EQ(installed(), "223");
    } else {
        EXPECT_EQ(installed(), "222");
    }
}

INSTANTIATE_TEST_SUITE_P(Server, FailedUpdate, testing::ValuesIn(kFailures));

TEST_F(Updating, AFileThatCannotReachItsPlaceStopsTheCommitBeforeItBegins) {
    Replies replies = release("222");
    alsoList(replies, "blocked/extra");
    // A plain file now stands where the list needs a folder, so "blocked/extra" cannot be moved
    // into place. If that came to light only in the middle of the commit, some bundles would
    // already be 222. The expected 111 shows that none had moved.
    writeFile(folder / "blocked", "");
    startOn(replies);
    EXPECT_EQ(installed(), "111");
}

/// The parameter is what the server holds after the kill: the same release, the one before it, or one that takes
/// back a part of it.
class KilledUpdate : public Updating, public testing::WithParamInterface<std::string> {};

TEST_P(KilledUpdate, NeverMixesReleasesWhicheverFrameWasItsLast) {
    // Each round lets the update live one frame longer than the round before, so that the kill
    // falls on each frame in turn after the list was requested. The loop ends with the first round
    // in which the update completes.
    for (int frames = 0;; ++frames) {
        SCOPED_TRACE(frames);
        serve(release("222"));
        launchToSplash(from(server->url()));
        while (server->received().size() < 2) player->frame();
        // Nothing runs the game after these frames. The next launch takes its place, which makes
        // the last of them the frame of the kill.
        for (int i = 0; i < frames; ++i) player->frame();
        // Even on the frame before the end the game must still load 111 throughout. A name such as
        // "211" here would mean that bundles of an uncommitted set were already in use.
        const bool finished = !sceneObject("StartUp").require<HotUpdate>().updating();
        EXPECT_EQ(installed(), finished ? "222" : "111");

        // The first start meets whatever the kill left behind, with the parameter's release on the
        // server. The last one goes back to 111, so that the next round begins from the same
        // state.
        for (const std::string& next : {GetParam(), std::string("222"), std::string("111")}) {
            startOn(release(next));
            EXPECT_EQ(installed(), next);
        }
        if (finished) break;
    }
}

// Against the 222 that was being fetched, "123" keeps a at the installed version, b at the new
// one, and moves c to a third. Files staged before the kill are then partly useful and partly out
// of date.
INSTANTIATE_TEST_SUITE_P(Server, KilledUpdate, testing::Values("222", "111", "123"));

TEST_F(Updating, ACommitThatWasBegunIsFinishedBeforeAnyRequest) {
    // The rounds stand for a kill after 0, 1, 2 and 3 of the three moves, so both ends are
    // covered: nothing moved yet, and everything moved but the commit not closed.
    for (size_t moved = 0; moved <= std::size(kBundles); ++moved) {
        // The names run from "222" to "555". Each differs from the one before in all three
        // bundles, so the work list has three entries in each round, and work[i] is valid for each
        // i below moved.
        const std::string name(3, char('2' + moved));
        const update::LocalContent content;
        const auto work = content.prepareFor(update::ResourceList(release(name)[kListPath].body));
        // Does by hand what a download does: the bytes go to the incoming file first and are then
        // staged for their resource.
        for (const auto& resource : work) {
            writeFile(content.incoming(), bundleOf(name[0]));
            content.stage(resource, content.incoming());
        }
        content.beginCommit(name);
        // Moves only the first files of the set, as a commit that was cut off would have done.
        // This has to come after beginCommit, since the next start can finish only a commit that
        // was noted as begun.
        for (size_t i = 0; i < moved; ++i) fs::rename(folder / "down" / work[i].path, folder / work[i].path);

        // The test runs no frame of its own and no server can be reached, so the release can only
        // have come from the staged files. The version file holds the bare name, because that is
        // what beginCommit was given.
        launchToSplash(from(kNobodyListens));
        EXPECT_EQ(installed(), name);
        EXPECT_EQ(readFile(folder / kVersionPath), name);
    }
}

TEST_F(Updating, TheSplashWaitsForASlowUpdateAndShowsHowFarItIs) {
    Replies replies = release("222");
    // The request for this bundle is accepted but never answered, so the update stays open for as
    // long as the test looks at it.
    replies["fx/c 1.bundle"].fault = Fault::NeverAnswers;
    serve(replies);
    launchToSplash(from(server->url()));
    while (server->received().size() < 4) player->frame();
    // Unlike the driver's, these frames do not wait for the network.
    for (int frames = 0; frames < 200; ++frames) player->engine().frame(0.1);

    // The 200 frames of 0.1 seconds are 20 seconds of game time, less than the update's total of
    // 30. The splash must therefore still be there, with the bar standing at half.
    EXPECT_EQ(Scene::get().name(), "StartUp");
    const auto& bar = ui::Stage::get().root().at<ui::Graphic>("Canvas/Parent/LoadingGroup/LoadingBack/LoadingProgress");
    EXPECT_NEAR(bar.amount, 0.5, 0.01);
    EXPECT_LT(widget("Canvas/Parent/Logo").value().rect.size.x, 1280);
}

TEST_F(Updating, ATricklingServerHoldsTheStartNoLongerThanTheUpdatesTotal) {
    Replies replies = release("222");
    // Bytes keep arriving, so a limit on silence alone would never end this download. Only the
    // limit on the whole update does.
    replies["b.bundle"].fault = Fault::Trickles;
    serve(replies);
    Warnings warnings(dataFolder() / "cuebright.log");
    const auto began = std::chrono::steady_clock::now();
    launch(from(server->url()));
    const auto took = std::chrono::steady_clock::now() - began;

    // The lower bound shows that the start really was held until the total and did not fail early
    // for another reason. The upper one is 46 seconds.
    EXPECT_GE(took, kTotal);
    EXPECT_LT(took, kPauseFirst + kTotal + kFramesAroundTheTotal);
    EXPECT_EQ(installed(), "111");
    EXPECT_THAT(warnings.lines(), testing::HasSubstr("took more than 30 s"));

    startOn(release("222"));
    EXPECT_EQ(installed(), "222") << "at the next start";
}

TEST_F(Journey, OnASlowLineALargeBundleArrivesOverAFewStarts) {
    constexpr int kMostStarts = 3;
    constexpr const char* kBundle = "icon_res.bundle";
    Bundle::Files icons = shippedFiles(kBundle);
    // One additional file makes the archive differ from the shipped bundle, so it has to be
    // fetched.
    icons["new.txt"] = "a new icon";
    const std::string bundle = Bundle::archive(icons);
    // If the bundle fitted into one start at the throttled speed, the test would pass without a
    // single resumption.
    ASSERT_GT(bundle.size(), LoopbackServer::kThrottledBytesPerSecond * kTotal.count()) << "longer than a start";
    const Publication publication({{kBundle, icons}}, Fault::Throttled);
    const LoopbackServer& server = publication.server();
    // Compares the installed file with the published archive by digest, so a part of the bundle,
    // or parts joined wrongly, do not count as arrived.
    const auto arrived = [&] {
        return update::digestOfFile(dataFolder() / "Android" / kBundle) == update::digestOf(bundle);
    };
    int starts = 0;
    while (starts < kMostStarts && !arrived()) {
        SCOPED_TRACE(++starts);
        const auto began = std::chrono::steady_clock::now();
        launchAtHome(from(server.url()));
        EXPECT_LT(std::chrono::steady_clock::now() - began, kPauseFirst + kTotal + kFramesAroundTheTotal);
        EXPECT_THAT(playtest::openScreenNames(), testing::Contains("LoginUI"));
    }
    EXPECT_TRUE(arrived()) << "after " << starts << " starts";
    // One server serves all the starts, so its log covers them together. With three starts, the
    // first asks for the whole bundle and the other two each send one range, which makes two.
    const auto asked = server.received();
    const auto ranges = std::ranges::count_if(asked, [&](const auto& request) { return !request.range.empty(); });
    EXPECT_EQ(ranges, starts - 1) << "each start after the first resumes";
}

// Time is measured in two ways: the longest single frame, since reading a long list in one go
// would freeze the splash, and the whole way to the home screen.
TEST_F(Updating, ALongListHoldsNoFrameAndTheStartNoLongerThanTheTotal) {
    constexpr auto kLongestFrame = std::chrono::seconds(1);
    // The game refuses a list longer than its cap, and reads any shorter one.
    constexpr std::size_t kMegabyte = std::size_t{1} << 20, kCap = std::size_t{256} << 10;
    // The first list is nearly four times the cap of 262,144 bytes and must be refused. The second
    // stays one byte under it, with as many lines as fit, and so is the most work that the game
    // accepts.
    const struct {
        const char* what;
        std::string list;
    } cases[] = {
        {"116,000 lines in 1 MB less a byte", shortLines(116'000, kMegabyte - 1)},
        {"the shortest lines, up to the list's cap", shortLines((kCap - 1) / kShortestLine, kCap - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Replies replies = release("222", Versions::Digests);
        replies[kListPath] = {c.list};
        // The version has to be the digest of the replaced list. Otherwise the list would be
        // turned down for not matching, and its length would never matter.
        replies[kVersionPath] = {update::digestOf(c.list) + "\r\n"};
        serve(replies);
        const auto began = std::chrono::steady_clock::now();
        launchToSplash(atHome(from(server->url())));
        std::chrono::steady_clock::duration longest{};
        // Frames are run one at a time so that each can be timed. The time limit ends the loop if
        // the home screen never opens, and the check after it then fails instead of the test
        // hanging.
        while (std::ranges::count(playtest::openScreenNames(), "LoginUI") == 0 &&
               std::chrono::steady_clock::now() - began < kPauseFirst + kTotal + kFramesAroundTheTotal) {
            const auto frameBegan = std::chrono::steady_clock::now();
            player->frame();
            longest = std::max(longest, std::chrono::steady_clock::now() - frameBegan);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - began, kTotal) << "at home";
        EXPECT_LT(longest, kLongestFrame);
        EXPECT_EQ(installed(), "111");
    }
}

/// What the server holds at the start after one that kept a part of b.bundle.
struct Resumption {
    const char* name;
    // What the second start finds on the server. The field "installed" is the release expected
    // after that start, so "111" there means that the bundle was refused.
    const char* release;
    void (*spoil)(Replies&);
    /// Whether the start asks for the rest of the bundle.
    bool resumed;
    const char* installed;
};

void PrintTo(const Resumption& resumption, std::ostream* out) { *out << resumption.name; }

// In "232" only b has another digest, so the kept half belongs to a file that is no longer wanted,
// and b is asked for from its beginning. A server that ignores the range sends the whole file,
// which must not be appended to the kept half.
const Resumption kResumptions[] = {
    {"TheSameRelease", "222", nullptr, true, "222"},
    {"AServerThatIgnoresRange", "222", [](Replies& r) { r["b.bundle"].fault = Fault::IgnoresRange; }, true, "222"},
    {"AnotherVersionOfTheBundle", "232", nullptr, false, "232"},
    {"TheRestOverTheCap", "222", [](Replies& r) { r["b.bundle"].fault = Fault::Endless; }, true, "111"},
    {"AnAnnouncedSizeOverTheCap", "222", [](Replies& r) { r["b.bundle"].fault = Fault::EndlessAnnounced; }, true,
     "111"},
};

class ResumedUpdate : public Updating, public testing::WithParamInterface<Resumption> {
protected:
    // One entry for each request for b.bundle, empty where the whole file was asked for. The
    // length of the result therefore also tells how often it was fetched.
    std::vector<std::string> rangesOfB() const {
        std::vector<std::string> ranges;
        for (const auto& request : server->received())
            if (request.path.ends_with("/b.bundle")) ranges.push_back(request.range);
        return ranges;
    }
};

TEST_P(ResumedUpdate, InstallsTheBundleWholeOrKeepsNothingOfIt) {
    // Digests are needed here because they tie the kept part to one exact content.
    Replies stalling = release("222", Versions::Digests);
    stalling["b.bundle"].fault = Fault::StallsHalfWay;
    startOn(stalling);
    const fs::path part = partOf(update::LocalContent().incoming());
    const std::size_t half = bundleOf('2').size() / 2;
    // file_size throws on a missing file, so the check for existence turns that case into a plain
    // size of 0 and a readable failure.
    ASSERT_EQ(fs::exists(part) ? fs::file_size(part) : 0, half);

    Replies next = release(GetParam().release, Versions::Digests);
    if (GetParam().spoil) GetParam().spoil(next);
    startOn(next);
    // The range begins at the last byte already held and not after it: with 200 bytes kept, the
    // request is "bytes=199-". ElementsAre also demands that b was requested exactly once.
    EXPECT_THAT(rangesOfB(), ElementsAre(GetParam().resumed ? fmt::format("bytes={}-", half - 1) : ""));
    EXPECT_EQ(installed(), GetParam().installed);
    EXPECT_FALSE(fs::exists(part));

    startOn(release("222", Versions::Digests));
    // Where 222 is already installed there is no request for b, and Each holds for an empty list.
    // In the other cases b is fetched whole, since no part may have survived the start before.
    EXPECT_THAT(rangesOfB(), testing::Each("")) << "nothing was kept";
    EXPECT_EQ(installed(), "222");
}

INSTANTIATE_TEST_SUITE_P(Server, ResumedUpdate, testing::ValuesIn(kResumptions));

TEST_F(Updating, ALinkOrAFolderInThePlaceOfTheKeptPartIsRemovedAndTheBundleFetchedWhole) {
    const TemporaryFolder elsewhere;
    const fs::path outside = elsewhere.path() / "not the game's";
    // Each kind is tried in two places, which makes four rounds. The first kind would let a write
    // go through to a file that is not the game's, the second cannot be opened as a file at all.
    const struct {
        const char* what;
        void (*put)(const fs::path& place, const fs::path& outside);
    } kinds[] = {
        {"a link to a file outside the data folder",
         [](const fs::path& place, const fs::path& to) {
             // A symlink cannot be created over an existing entry, so the file in its place has to
             // go first.
             fs::remove(place);
             fs::create_symlink(to, place);
         }},
        {"a folder",
         [](const fs::path& place, const fs::path&) {
             fs::remove(place);
             // The folder is given content because removing a single entry fails on a folder that
             // is not empty.
             fs::create_directories(place / "inside");
         }},
    };
    const fs::path part = partOf(update::LocalContent().incoming());
    for (const auto& kind : kinds) {
        for (const fs::path& place : {part, folder / "VersionNo/incoming.line"}) {
            SCOPED_TRACE(fmt::format("{} in the place of {}", kind.what, place.filename().string()));
            Replies stalling = release("222", Versions::Digests);
            stalling["b.bundle"].fault = Fault::StallsHalfWay;
            startOn(stalling);
            // Without a kept part the next start would have nothing to resume, and the swap below
            // would test nothing.
            ASSERT_TRUE(fs::exists(part));
            writeFile(outside, "the player's own");
            kind.put(place, outside);

            startOn(release("222", Versions::Digests));
            EXPECT_EQ(installed(), "222");
            EXPECT_EQ(readFile(outside), "the player's own");
            // symlink_status looks at the entry itself. With status, a link that had been moved
            // into the bundle's place would pass as the regular file it points to.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "b.bundle"))) << "installed as a file";
            EXPECT_EQ(fs::symlink_status(part).type(), fs::file_type::not_found);
            // Back to 111, so that the next round again has 222 to fetch and a part to leave
            // behind.
            startOn(release("111"));
        }
    }
}

TEST_F(Updating, APartIsThrownAwayWhenTheServerIsBackAtTheInstalledRelease) {
    Replies stalling = release("222", Versions::Digests);
    stalling["b.bundle"].fault = Fault::StallsHalfWay;
    startOn(stalling);
    const fs::path part = partOf(update::LocalContent().incoming());
    ASSERT_TRUE(fs::exists(part));

    // The server's version equals the installed one, so no bundle is needed, yet the part left
    // over from 222 must still be cleared away.
    startOn(release("111"));
    EXPECT_FALSE(fs::exists(part));
    EXPECT_EQ(installed(), "111");
}

TEST_F(Journey, WithNoUpdateRunningTheSplashLoadsTheGameItself) {
    launchToSplash();
    Scene::get().clear();
    Node& node = Scene::get().root().addChild("splash");
    // The update is present but disabled, and its actions are empty, so nothing on its side can
    // load the game. The splash has to do so by itself, between 5 and 6.5 seconds after it was
    // added.
    node.add<HotUpdate>(Action(), update::SetCheck(), Action()).setEnabled(false);
    node.add<logo>();
    player->wait(5);
    EXPECT_TRUE(widget("Canvas/Parent/LoadingGroup"));
    player->wait(1.5);
    EXPECT_EQ(Scene::get().name(), "1");
}

TEST_F(Journey, AnUpdateWithAFileThatTheGameCannotReadIsNeverInstalledNorFetchedAgainUntilTheServerHasAnother) {
    const struct {
        const char* what;
        const char* bundle;
        const char* asset;
        std::string (*spoil)(const std::string&);
        /// What the warning says of the reason, beside the bundle's name.
        const char* reason;
    } cases[] = {
        {"a price that is not a number", "csv.bundle", "shopEquipment.csv",
         [](const std::string& table) { return replaceAll(table, ",1,300,", ",1,lots,"); }, "shopEquipment.csv"},
        {"a level whose budget is not a number", "level.bundle", "level01.asset",
         [](const std::string& level) { return replaceAll(level, "budget=\"", "budget=\"x"); }, "budget=\"x"},
        {"a layout that is not XML", "shopui_des.bundle", "package.xml",
         [](const std::string&) { return std::string("<"); }, ":1:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bundle::Files files = shippedFiles(c.bundle);
        const std::string spoilt = c.spoil(files.at(c.asset));
        // replaceAll leaves the text as it is when it finds nothing. This stops the test if the
        // shipped asset no longer contains what the spoiler looks for, as the published bundle
        // would then have no fault.
        ASSERT_NE(spoilt, files.at(c.asset));
        files[c.asset] = spoilt;
        const auto fetchedFrom = [&](const LoopbackServer& server) {
            return std::ranges::count(server.received(), "/KV_8Ball/1.0.0/Android/" + std::string(c.bundle),
                                      &LoopbackServer::Request::path);
        };
        const auto startAgainst = [&](const LoopbackServer& server, bool warned) {
            Warnings warnings(dataFolder() / "cuebright.log");
            playtest::DriverOptions options{.settings = {.resourceServer = server.url()}};
            // The gold is set only before the first start, when there is no save yet. In later
            // starts the same 4321 can come only from the save, which shows that refusing an
            // update does not cost the player anything.
            if (!fs::exists(dataFolder() / "prefs.sqlite")) options.prefs["gold"] = 4321;
            launchAtHome(std::move(options));
            EXPECT_THAT(playtest::openScreenNames(), testing::Contains("LoginUI"));
            EXPECT_EQ(Prefs::get().getInt("gold"), 4321) << "the save is kept";
            if (warned) {
                EXPECT_THAT(warnings.lines(),
                            testing::AllOf(testing::HasSubstr(c.bundle), testing::HasSubstr(c.reason)));
            }
            EXPECT_EQ(KV::ResManager::BundleFile(fs::path(c.bundle).stem().string()),
                      shippedContent() / "Android" / c.bundle);
            EXPECT_FALSE(fs::exists(dataFolder() / "Android/down"));
            // The stored version stays that of the package, so the refused set never counts as
            // installed.
            EXPECT_EQ(readFile(dataFolder() / "Android" / kVersionPath),
                      readFile(shippedContent() / "Android" / kVersionPath));
        };

        const Publication publication({{c.bundle, files}});
        startAgainst(publication.server(), true);
        startAgainst(publication.server(), false);
        // Both starts used the same server, so a count of 1 means that the second start went by
        // the remembered refusal and fetched nothing.
        EXPECT_EQ(fetchedFrom(publication.server()), 1) << "not again while the server has the same version";

        // The additional file changes the bundle's digest and with it the server's version. The
        // refusal no longer applies, so the bundle is fetched once more and refused for the same
        // fault.
        files["remark.txt"] = "the same fault in another version";
        const Publication another({{c.bundle, files}});
        startAgainst(another.server(), true);
        EXPECT_EQ(fetchedFrom(another.server()), 1) << "once the server's version has changed";
    }
}

TEST_F(Journey, ASetOnWhichTwoStartsInARowEndEarlyIsRefusedButOneEarlyEndLosesNothing) {
    Bundle::Files tables = shippedFiles("csv.bundle");
    // The remark only makes the bundle differ from the shipped one. The tables themselves are
    // sound, so any refusal below comes from how the starts ended.
    tables["remark.txt"] = "a set that the game's starts may not survive";
    const Publication publication({{"csv.bundle", tables}});
    const fs::path downloaded = dataFolder() / "Android/csv.bundle";
    const auto fetches = [&] {
        return std::ranges::count(publication.server().received(), "/KV_8Ball/1.0.0/Android/csv.bundle",
                                  &LoopbackServer::Request::path);
    };
    constexpr const char* kOnce = "ended before its home screen, so all that was downloaded is set aside";
    constexpr const char* kAfterHome =
        R"(stopped after its home screen on an error (global.csv: there is no row "1"), so all that was downloaded)";
    constexpr const char* kTwice = "as it did so twice";
    enum Ending { kWell, kBeforeHome, kAfterHomeOnContent };
    struct Start {
        const char* what;
        Ending ending;
        const char* warning;
        // Whether the published bundle is in place at the end of this start. The next field counts
        // the fetches of all starts so far, not of this one alone.
        bool installed;
        long fetchedInAll;
    };
    // A first bad end sets the downloads aside and fetches them again at once, so the count goes
    // from 1 to 2. The good start that follows clears the record, so the later stop counts as a
    // first one again and brings the count to 3. The early end right after it is the second in a
    // row: the set is refused, and the count stays at 3.
    const Start starts[] = {
        {"the start that installs it", kWell, nullptr, true, 1},
        {"after an early end", kBeforeHome, kOnce, true, 2},
        {"after a start that went well", kWell, nullptr, true, 2},
        {"after a stop on the content after the home screen", kAfterHomeOnContent, kAfterHome, true, 3},
        {"after an early end that follows it", kBeforeHome, kTwice, false, 3},
        {"the start after that", kWell, nullptr, false, 3},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        // What a start on the downloads leaves when it dies before its home screen, or stops on an error in them.
        if (start.ending == kBeforeHome) update::LocalContent().markStart();
        // Called before the launch, so that the new start finds the stop already noted, as if the
        // game had been ended by it in the session before.
        if (start.ending == kAfterHomeOnContent)
            update::LocalContent().noteStop(ContentError(R"(global.csv: there is no row "1")"));
        Warnings warnings(dataFolder() / "cuebright.log");
        playtest::DriverOptions options{.settings = {.resourceServer = publication.server().url()}};
        if (!fs::exists(dataFolder() / "prefs.sqlite")) options.prefs["gold"] = 4321;
        launchAtHome(std::move(options));
        EXPECT_THAT(playtest::openScreenNames(), testing::Contains("LoginUI"));
        EXPECT_EQ(Prefs::get().getInt("gold"), 4321) << "the save is kept";
        if (start.warning) {
            EXPECT_THAT(warnings.lines(), testing::HasSubstr(start.warning));
        }
        // A missing file reads as no value, which is unequal to the archive, so the comparison
        // also covers the starts that must leave nothing installed.
        EXPECT_EQ(readFile(downloaded) == Bundle::archive(tables), start.installed);
        EXPECT_EQ(fetches(), start.fetchedInAll);
    }
}

/// Each leaves the home screen by a tap that a table naming a row that the others lack would stop the game at.
void playEightBall(playtest::Driver& game) {
    game.tap("LoginUI/eightBallBtn");
    playtest::settle(game);
    EXPECT_THAT(playtest::openScreenNames(), ElementsAre("GameUI"));
}

void claimTheFirstDay(playtest::Driver& game) {
    game.tap("LoginUI/sign");
    game.wait(0.6);
    game.tap("DisposableUI/mainView/receive");
    game.wait(0.6);
    EXPECT_THAT(playtest::openScreenNames(), testing::Contains("GetGiftUI"));
}

void buyAPermanentCue(playtest::Driver& game) {
    for (const char* path : {"LoginUI/mallBtn", "ShopUI/permanentTab", "ShopUI/list2/list/2/buyBtn"}) {
        game.tap(path);
        game.wait(0.6);
    }
    // The last name is the screen on top, so the purchase must have gone through to the screen
    // that shows the new cue.
    EXPECT_EQ(playtest::openScreenNames().back(), "GetCueUI");
}

TEST_F(Journey, AnUpdateWhoseTablesNameRowsThatTheOthersLackIsNeverInstalledAndPlayGoesOn) {
    const struct {
        const char* table;
        const char* row;
        const char* spoilt;
        /// The file, the row and the column.
        const char* warning;
        void (*play)(playtest::Driver&);
    } cases[] = {
        {"PVPAI.csv", "\n1,1,2.6,0.9,10001|10002\n", "\n1,1,2.6,0.9,10001|99999\n",
         R"(PVPAI.csv:3: column "pole" names "99999", which equipment.csv does not have)", playEightBall},
        {"disposableSign.csv", "\n101,第一天,1|300,", "\n101,第一天,99999|1,",
         R"(disposableSign.csv:3: column "rewards" names "99999", which item.csv does not have)", claimTheFirstDay},
        {"shopEquipment.csv", "\n10007,", "\n99997,",
         R"(shopEquipment.csv:11: column "ID" names "99997", which item.csv does not have)", buyAPermanentCue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        Bundle::Files tables = shippedFiles("csv.bundle");
        ASSERT_THAT(tables.at(c.table), testing::HasSubstr(c.row));
        tables[c.table] = replaceAll(tables.at(c.table), c.row, c.spoilt);
        const Publication publication({{"csv.bundle", tables}});

        Warnings warnings(dataFolder() / "cuebright.log");
        launchAtHome({.settings = {.resourceServer = publication.server().url()}, .prefs = {{"gold", 9000}}});
        EXPECT_THAT(warnings.lines(), testing::HasSubstr(c.warning));
        EXPECT_EQ(KV::ResManager::BundleFile("csv"), shippedContent() / "Android/csv.bundle");
        EXPECT_FALSE(fs::exists(dataFolder() / "Android/down"));
        // Played on the packaged tables after the refusal. The taps lead to the place that would
        // have looked up the missing row, and the exception count shows that nothing was swallowed
        // on the way.
        c.play(*player);
        EXPECT_EQ(engine::Log::get().exceptionCount(), 0);
    }
}

/// A set is checked as it will stand: with what an earlier update brought, and what the package has.
TEST_F(Journey, AnUpdateIsCheckedBesideWhatAnEarlierOneBrought) {
    Bundle::Files pictures = shippedFiles("icon_res.bundle");
    // Item 107 gets copies of the two picture files of item 106, so the row added to item.csv
    // below has something to show.
    for (const char* ending : {".picture", ".png"})
        pictures[std::string("107") + ending] = pictures.at(std::string("106") + ending);
    Bundle::Files tables = shippedFiles("csv.bundle");
    tables["item.csv"] += "107,,4,100,,\n";

    // Brings the pictures alone. They are valid without the new item, so they are installed and
    // become the earlier update that the next step relies on.
    const Publication first({{"icon_res.bundle", pictures}});
    launch(from(first.server().url()));
    ASSERT_EQ(KV::ResManager::BundleFile("icon_res"), dataFolder() / "Android/icon_res.bundle");

    const Publication second({{"icon_res.bundle", pictures}, {"csv.bundle", tables}});
    Warnings warnings(dataFolder() / "cuebright.log");
    launch(from(second.server().url()));
    EXPECT_EQ(warnings.lines(), "");
    EXPECT_EQ(KV::ResManager::BundleFile("csv"), dataFolder() / "Android/csv.bundle");
    // The pictures are in the second list too, but already installed in that version. The new
    // table was therefore checked against files from the earlier update that this one did not
    // fetch.
    EXPECT_THAT(second.server().received(), testing::Not(testing::Contains(testing::Field(
                                                &LoopbackServer::Request::path, testing::HasSubstr("icon_res")))));

    // Only the tables differ from the package here, so the list asks for the shipped pictures
    // again. Checked as it would stand after the update, the set has item 107 without its picture
    // and is refused.
    const Publication third({{"csv.bundle", tables}});
    launch(from(third.server().url()));
    EXPECT_THAT(warnings.lines(), testing::HasSubstr(R"(needs the picture "107" in Icon)"))
        << "the shipped pictures again, which have none for the new item";
}

TEST_F(Updating, ADownloadDamagedAfterItsInstallIsSetAsideForThePackagedContent) {
    startOn(release("222", Versions::Digests));
    ASSERT_EQ(installed(), "222");
    // Flips one bit in the middle and keeps the size, so the change can be found only by looking
    // at the content.
    const auto damage = [&] {
        std::string bytes = readFile(folder / "b.bundle").value();
        bytes[bytes.size() / 2] ^= 1;
        writeFile(folder / "b.bundle", bytes);
    };

    damage();
    Warnings offline(dataFolder() / "cuebright.log");
    launch(from(kNobodyListens));
    EXPECT_EQ(installed(), "---") << "the package has none of them";
    EXPECT_THAT(offline.lines(), testing::HasSubstr("b.bundle"));
    EXPECT_TRUE(fs::exists(dataFolder() / "Android.set-aside/b.bundle"));
    // The version goes back to the package's. If it still said 222, the next start with a server
    // would take the bundles for installed and not fetch them.
    EXPECT_EQ(readFile(folder / kVersionPath), readFile(shippedContent() / "Android" / kVersionPath));
    startOn(release("222", Versions::Digests));
    EXPECT_EQ(installed(), "222") << "at the next start with the server";

    // With the server at hand, setting the bundle aside and fetching it again both happen within
    // one start, so the game never has to open on the packaged content.
    damage();
    startOn(release("222", Versions::Digests));
    EXPECT_EQ(installed(), "222") << "in the same start";
}

TEST_F(Updating, AStagedFileDamagedBeforeTheCommitCancelsItAndTheNextStartFetchesAllAgain) {
    Replies most = release("222", Versions::Digests);
    // With one bundle missing the set stays incomplete, so a and b remain staged and are not
    // committed.
    most.erase("fx/c 1.bundle");
    startOn(most);
    const fs::path staged = folder / "down/b.bundle";
    ASSERT_TRUE(fs::exists(staged));
    fs::resize_file(staged, fs::file_size(staged) / 2);

    Warnings warnings(dataFolder() / "cuebright.log");
    startOn(release("222", Versions::Digests));
    // Half a file is still a file in its place, so only c is fetched. The damage is found when the
    // staged files are checked before the commit, and the set is dropped as a whole.
    EXPECT_THAT(fetched(), ElementsAre("version", "resList", "c 1"));
    EXPECT_EQ(installed(), "111");
    EXPECT_THAT(warnings.lines(), testing::HasSubstr("b.bundle"));
    EXPECT_FALSE(fs::exists(folder / "down"));

    startOn(release("222", Versions::Digests));
    // The staging folder was removed together with the good copy of a, so all three bundles are
    // needed again.
    EXPECT_THAT(fetched(), ElementsAre("version", "resList", "a", "b", "c 1"));
    EXPECT_EQ(installed(), "222");
}

TEST_F(Updating, AStagedFileThatHasGoneIsFetchedAgainBeforeTheCommit) {
    Replies most = release("222", Versions::Digests);
    most.erase("fx/c 1.bundle");
    startOn(most);
    fs::remove(folder / "down/b.bundle");

    startOn(release("222", Versions::Digests));
    // A staged file that is absent is noticed already when the work is planned, unlike a damaged
    // one. It is fetched along with c, a is used as it was staged, and the commit succeeds in the
    // same start.
    EXPECT_THAT(fetched(), ElementsAre("version", "resList", "b", "c 1"));
    EXPECT_EQ(installed(), "222");
    EXPECT_FALSE(fs::exists(folder / "down"));
}

}  // namespace
