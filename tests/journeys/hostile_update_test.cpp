// Downloaded sets made to harm the game: nested past any reader, built up past any memory, inflating to gigabytes, or
// holding sounds and numbers that the game cannot use. None is installed, no start stops, the old content plays, and
// neither the game nor its check of the set needs more than a little memory for it.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "framework/update/set_check.h"
#include "framework/update/version_files.h"
#include "journeys/update_journey.h"
#include "support/players.h"
#include "support/repeated.h"
#include "support/shell.h"
#include "support/zips.h"

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr long kMegabyte = 1L << 20;
/// What a refused set may cost over a start that downloads nothing.
constexpr long kMostExtra = 50 * kMegabyte;
constexpr const char* kContent = "/KV_8Ball/1.0.0/Android/";
/// The check holds its data to its cap; under AddressSanitizer the process's memory is some times that, for the
/// sanitizer's shadow, its red zones and its own records.
#ifdef __SANITIZE_ADDRESS__
constexpr long kCheckProcess = 3 * long(update::kCheckMemory);
#else
constexpr long kCheckProcess = long(update::kCheckMemory);
#endif
/// A stroke in 8-ball against the computer, and a level.
constexpr const char* kPlay =
    "wait 4\ntap LoginUI/eightBallBtn\nsettle\naim 0\nshoot 0.7\nsettle\nstate\nstart 7 0 1\nsettle\nstate\n";

/// A text of `depth` elements, each inside the one before.
std::string nested(int depth) { return repeated("<g>", depth) + repeated("</g>", depth); }

/// The shipped bundle with one of its assets in place of what it was.
std::string shippedWith(const std::string& bundle, const std::string& asset, const std::string& bytes) {
    Bundle::Files files = shippedFiles(bundle);
    files[asset] = bytes;
    return Bundle::archive(files);
}

/// The shop's layouts, and beside them more components.
std::string shopWith(const std::string& components) {
    std::string package = shippedFiles("shopui_des.bundle").at("package.xml");
    package.insert(package.rfind("</package>"), components);
    return shippedWith("shopui_des.bundle", "package.xml", package);
}

/// Components that each hold two of the next, so that the first is built of 2^depth widgets.
std::string doublingComponents(int depth) {
    std::string components;
    for (int i = 0; i < depth; ++i)
        components += fmt::format(
            R"(<group name="c{0}"><instance of="c{1}" name="a"/><instance of="c{1}" name="b"/></group>)", i, i + 1);
    return components + fmt::format(R"(<group name="c{}"/>)", depth);
}

/// Every sound of the game, or those whose names begin so, as bytes that no decoder takes for an MP3.
std::string soundsThatAreNotMp3(const std::string& namesBeginning = "") {
    Bundle::Files sounds = shippedFiles("sounds.bundle");
    for (auto& [name, bytes] : sounds) {
        if (name.starts_with(namesBeginning)) bytes = "RIFF not a sound " + name;
    }
    return Bundle::archive(sounds);
}

/// Packages whose layouts, all read at once as the game registers them, would need more than the check may hold.
Publication::Bytes packagesBeyondTheCheck() {
    constexpr int kPackages = 60, kGroups = 19'000;
    Publication::Bytes bundles;
    const std::string groups = repeated("<group/>", kGroups);
    for (int i = 0; i < kPackages; ++i) {
        const std::string name = fmt::format("Hog{}", i);
        bundles[fmt::format("hog{}_des.bundle", i)] =
            Bundle::archive({{"package.xml", fmt::format(R"(<package name="{}"><group name="Pen">{}</group></package>)",
                                                         name, groups)}});
        bundles[fmt::format("hog{}_res.bundle", i)] = Bundle::archive({});
    }
    return bundles;
}

struct Hostile {
    const char* name;
    Publication::Bytes (*bundles)();
    /// A part of the warning that refuses it.
    const char* warning;
};

void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }

const Hostile kHostiles[] = {
    {"LayoutNested100000Deep",
     [] {
         return Publication::Bytes{
             {"shopui_des.bundle", shippedWith("shopui_des.bundle", "package.xml", nested(100'000))}};
     },
     "shopui_des.bundle"},
    {"TemplateNested100000Deep",
     [] {
         return Publication::Bytes{{"stick1.bundle", shippedWith("stick1.bundle", "stick1.prefab", nested(100'000))}};
     },
     "stick1.bundle: the set's markup holds more than"},
    {"LevelNested100000Deep",
     [] {
         return Publication::Bytes{{"level.bundle", shippedWith("level.bundle", "level01.asset", nested(100'000))}};
     },
     "level.bundle: the set's markup holds more than"},
    {"ComponentsThatEachHoldTheNextTwice40Deep",
     [] {
         return Publication::Bytes{{"shopui_des.bundle", shopWith(doublingComponents(40))}};
     },
     "shopui_des.bundle"},
    {"ALayoutOfTenMillionEmptyGroups",
     [] {
         return Publication::Bytes{
             {"shopui_des.bundle", shopWith(R"(<group name="Huge">)" + repeated("<group/>", 10'000'000) + "</group>")}};
     },
     "shopui_des.bundle"},
    {"AnEntryThatInflatesTo2GiB",
     [] {
         return Publication::Bytes{{"csv.bundle", zipOfZeros("item.csv", std::uint32_t{1} << 31)}};
     },
     "csv.bundle"},
    {"HalfAMillionEmptyEntries",
     [] {
         std::vector<std::pair<std::string, std::string>> entries;
         for (int i = 0; i < 500'000; ++i) entries.emplace_back(fmt::format("e{:06}", i), "");
         return Publication::Bytes{{"csv.bundle", zipOf(entries)}};
     },
     "csv.bundle"},
    {"SoundsThatAreNotMp3",
     [] {
         return Publication::Bytes{{"sounds.bundle", soundsThatAreNotMp3()}};
     },
     "sounds.bundle"},
    {"CueBallSoundsThatAreNotMp3",
     [] {
         return Publication::Bytes{{"sounds.bundle", soundsThatAreNotMp3("cueballHit")}};
     },
     "cueballHit"},
    {"ALevelThatAsksForTheLeastCombo",
     [] {
         const std::string level = replaceAll(shippedFiles("level.bundle").at("level01.asset"),
                                              R"(condition="noScratch")", R"(condition="combo" count="-2147483648")");
         return Publication::Bytes{{"level.bundle", shippedWith("level.bundle", "level01.asset", level)}};
     },
     "level.bundle"},
    {"PackagesThatHoldMoreThanAllMarkupMay", packagesBeyondTheCheck, "_des.bundle: the set's markup holds more than"},
};

/// One start of a player who has played before, that plays 8-ball and a level: its ending and its log.
struct Start {
    Ending ending;
    std::string log;
};

Start startAgainst(const Shell& shell, const Publication& publication) {
    shell.write("config.json", fmt::format(R"({{"resourceServer": "{}"}})", publication.server().url()));
    Warnings warnings(shell / "data/cuebright.log");
    return {shell.play("--data data --config config.json", kPlay), warnings.lines()};
}

/// Readies a shell for a player who has played before, and whose memory is counted as it is held.
void playBefore(Shell& shell) {
    // Under AddressSanitizer, what is freed is held back for a while to catch a late use, and would count as held.
    shell.environment += " ASAN_OPTIONS=quarantine_size_mb=0";
    playtest::Driver(atHome({.dataFolder = shell / "data"})).wait(2);
}

void expectPlayed(const Start& start) {
    EXPECT_EQ(start.ending.status, 0) << start.ending.err;
    EXPECT_THAT(start.ending.out, testing::ContainsRegex(R"("strikeCount":[1-9])")) << "8-ball takes a stroke";
    EXPECT_THAT(start.ending.out, HasSubstr(R"("gameMode":7)")) << "a level opens";
}

class HostileSet : public testing::TestWithParam<Hostile> {};

TEST_P(HostileSet, IsNeverInstalledAndTheOldContentPlaysWithinTheMemoryOfAnOrdinaryStart) {
    const Publication shipped(Publication::Bytes{});
    Shell first;
    playBefore(first);
    const Start ordinary = startAgainst(first, shipped);
    expectPlayed(ordinary);
    ASSERT_GT(ordinary.ending.processPeak, 0) << "the game's own peak is read";

    std::vector<std::string> names;
    std::optional<Publication> published;
    {
        const Publication::Bytes bundles = GetParam().bundles();
        for (const auto& [bundle, bytes] : bundles) names.push_back(bundle);
        published.emplace(bundles);
    }
    const Publication& hostile = *published;
    Shell shell;
    playBefore(shell);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the start that fetches it" : "the next");
        const Start played = startAgainst(shell, hostile);
        expectPlayed(played);
        if (start == 0) {
            EXPECT_THAT(played.log, testing::ContainsRegex("refused[^\n]*" + std::string(GetParam().warning)));
        }
        EXPECT_LE(played.ending.processPeak, ordinary.ending.processPeak + kMostExtra)
            << "the game's own peak at an ordinary start is " << ordinary.ending.processPeak / kMegabyte
            << " MB, and at this one " << played.ending.processPeak / kMegabyte << " MB";
        // The check of the set, if it ran, is held to its own cap.
        EXPECT_LE(played.ending.peakMemory, std::max(ordinary.ending.peakMemory + kMostExtra, kCheckProcess))
            << "the largest process's peak is " << played.ending.peakMemory / kMegabyte << " MB";
        for (const std::string& bundle : names) EXPECT_FALSE(fs::exists(shell / "data/Android" / bundle)) << bundle;
        EXPECT_FALSE(fs::exists(shell / "data/Android/down"));
    }
    const auto asked = hostile.server().received();
    EXPECT_EQ(
        std::ranges::count(asked, std::string(kContent) + "VersionNo/resList.txt", &LoopbackServer::Request::path), 1)
        << "fetched once, and not again while the server has it";
}

/// A case's own name, so that a failing case says which it is.
auto nameOf = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Downloads, HostileSet, testing::ValuesIn(kHostiles), nameOf);

/// A bundle that an older release installed, which no check of a set saw.
struct Leftover {
    const char* name;
    const char* bundle;
    std::string (*bytes)();
};

void PrintTo(const Leftover& leftover, std::ostream* out) { *out << leftover.name; }

const Leftover kLeftovers[] = {
    {"SoundsThatAreNotMp3", "sounds.bundle", [] { return soundsThatAreNotMp3(); }},
    {"ACueNested100000Deep", "stick1.bundle",
     [] { return shippedWith("stick1.bundle", "stick1.prefab", nested(100'000)); }},
    {"ALayoutNested100000Deep", "mainui_des.bundle",
     [] { return shippedWith("mainui_des.bundle", "package.xml", nested(100'000)); }},
    {"AnEntryThatInflatesTo2GiB", "csv.bundle", [] { return zipOfZeros("item.csv", std::uint32_t{1} << 31); }},
};

class LeftByAnOlderRelease : public testing::TestWithParam<Leftover> {};

TEST_P(LeftByAnOlderRelease, EndsAtMostOneStartEarlyAndTheNextPlaysOnThePackagedContentWithTheSaveKept) {
    constexpr int kStarts = 3;
    Shell shell;
    playtest::Driver(atHome({.dataFolder = shell / "data", .prefs = {{"gold", 4321}}})).wait(2);
    {
        // Listed at its digest, as the update that brought it listed it.
        const std::string bytes = GetParam().bytes();
        writeFile(shell / "data/Android" / GetParam().bundle, bytes);
        const fs::path list = shell / "data/Android/VersionNo/resList.txt";
        writeFile(list, readFile(list).value_or("") + GetParam().bundle + "|" + update::digestOf(bytes) + "\n");
    }
    int endedEarly = 0;
    Start last;
    for (int start = 0; start < kStarts; ++start) {
        last = {shell.play("--data data", std::string(kPlay) + "prefs\n"), ""};
        if (last.ending.status != 0) ++endedEarly;
    }
    EXPECT_LE(endedEarly, 1);
    expectPlayed(last);
    EXPECT_THAT(last.ending.out, HasSubstr(R"("gold":4321)")) << "the save is kept";
    EXPECT_FALSE(fs::exists(shell / "data/Android" / GetParam().bundle));
    EXPECT_TRUE(fs::exists(shell / "data/Android.set-aside" / GetParam().bundle));
}

INSTANTIATE_TEST_SUITE_P(Downloads, LeftByAnOlderRelease, testing::ValuesIn(kLeftovers), nameOf);

}  // namespace
