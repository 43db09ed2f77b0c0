// The two programs, run as a user runs them.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "support/players.h"
#include "support/shell.h"
#include "support/test_engine.h"

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

TEST(Playtest, AnswersEachLineWithOneAndKeepsItsStore) {
    const Shell shell;
    shell.write("prefs.json", R"({"a": -3, "b": 0.1, "c": "球"})");
    // The input has three lines, of which the empty one is answered too. The last, empty element
    // comes from the newline that ends the output.
    const Ending first = shell.run("playtest --data data --prefs prefs.json", "wait 2\n\nstate\n");
    EXPECT_EQ(first.status, 0);
    EXPECT_THAT(split(first.out, '\n'),
                testing::ElementsAre(R"({"ok":true})", R"({"ok":true})", HasSubstr(R"("scene":"1")"), ""));
    EXPECT_EQ(first.err, "");

    // No preferences are passed this time, so the values can only come from the store that the
    // first run left. The unknown command makes the status 1, but the line after it is still
    // answered.
    const Ending second = shell.run("playtest --data data", "dance\nprefs");
    EXPECT_EQ(second.status, 1);
    for (const char* pref : {R"("a":-3,)", R"("b":0.1,)", R"("c":"球")"}) EXPECT_THAT(second.out, HasSubstr(pref));
}

TEST(Playtest, EndsWhenTheGameClosesFromTheClassicMenusAndReadsNoMore) {
    const Shell shell;
    // The driver is a temporary, so it is gone by the end of this statement, before the program
    // opens the same data folder.
    playtest::Driver(
        atHome({.dataFolder = shell / "data", .prefs = {{"playerNames0", "Ann"}, {"userSelControlDone", 1}}, .now = 0}))
        .wait(2);
    // To the classic menus' CLOSE GAME and YES, and then to the home screen, which the disposed game would fail on.
    const std::string input =
        "wait 2\n"
        "tap LoginUI/classicBtn\nwait 1.2\n"
        "tap Canvas/AllParent/MainMenu/BG/Dock/AboutBtn\nwait 1.2\n"
        "tap Canvas/AllParent/About/BG/Buttons/CloseGameBtn\nwait 1.2\n"
        "tap Canvas/AllParent/MessageBox/BG/Buttons/Btn2\n"
        "wait 1.2\ntap Canvas/AllParent/About/BackBtn\nwait 1.2\ntap Canvas/AllParent/MainMenu/BackBtn\nstate\n";
    const Ending ending = shell.run("playtest --data data --now 0", input);
    EXPECT_EQ(ending.status, 0);
    // Eight lines lead up to and include the tap on YES, whose answer reports the closing. The
    // five lines after it must get no answer at all.
    std::vector<std::string> answers(8, R"({"ok":true})");
    answers.back() = R"({"ok":true,"closed":true})";
    // Stands for the empty piece after the last newline.
    answers.emplace_back();
    EXPECT_EQ(split(ending.out, '\n'), answers);
    EXPECT_EQ(ending.err, "");
}

/// A player with some gold, whose disk then fills up.
class FullDisk : public testing::Test {
protected:
    static constexpr int kGold = 90'000;

    // The player is saved here without a limit on file size, so that only the runs under test meet
    // the full disk.
    FullDisk() {
        playtest::Driver(atHome({.dataFolder = shell / "data", .prefs = {{"gold", kGold}}, .now = 0})).wait(2);
    }

    /// No file can grow beyond so many blocks of 512 bytes.
    Ending runWithin(int blocks, const std::string& program, const std::string& input = "") {
        // Ignoring the signal lets a write beyond the limit fail with an error that the program
        // can report; otherwise the signal would end it. One block allows 512 bytes and 64 blocks
        // allow 32,768. The settings go in front of the environment that is already there, so that
        // they hold for the program too.
        shell.environment = fmt::format("trap '' XFSZ && ulimit -f {} && {}", blocks, shell.environment);
        const Ending ending = shell.run(program, input);
        // The whole text must match and the pattern lets a newline stand only at its end, so a
        // second message would fail.
        EXPECT_THAT(ending.err, testing::MatchesRegex("[^\n]*prefs.sqlite[^\n]*the disk is full[^\n]*\n"));
        return ending;
    }

    Shell shell;
};

TEST_F(FullDisk, StopsTheGameWithOneMessageAndTheLastSaveStays) {
    const auto saved = readFile(shell / "data/prefs.sqlite");
    // A new day has begun, which has to be saved.
    EXPECT_EQ(runWithin(1, "cuebright --data data").status, 1);
    // Compared with == inside EXPECT_TRUE so that a failure does not print the store's bytes.
    EXPECT_TRUE(readFile(shell / "data/prefs.sqlite") == saved);
}

TEST_F(FullDisk, InTheMiddleOfShoppingKeepsEveryPurchaseThatWasShown) {
    using namespace KV::Scripts::module::Game;
    constexpr int kTries = 50;
    std::string input = "wait 2\ntap LoginUI/mallBtn\n";
    // The wait outlasts the click guard's half second, so each tap counts as a purchase of its
    // own.
    for (int i = 0; i < kTries; ++i) input += "wait 0.6\ntap ShopUI/list1/0/buyBtn\n";
    const Ending ending = runWithin(64, "playtest --data data --now 0", input);
    // Each pair of answers but the first and the last is a purchase.
    const int bought = int(std::ranges::count(ending.out, '\n')) / 2 - 2;
    // Ten answers, for instance, are five pairs: opening the shop, three purchases, and the one
    // that could not be saved. At least one purchase is needed for the checks below to mean
    // anything.
    EXPECT_GT(bought, 0);

    // Opens the same store without the limit, as the player's next start would.
    playtest::Driver next({.dataFolder = shell / "data"});
    next.waitForGameScene();
    // The shop's first entry is the table's first row, so its price and item belong to the button
    // tapped above.
    const ShopEquipCSV& offer = *CSVLoader::GetCSV<ShopEquipCSV>().begin();
    EXPECT_EQ(UserData::GetInstance().GetItemNum(offer.ID), bought);
    // Goods and gold are checked together, since a purchase saved by halves would leave one of
    // them wrong.
    EXPECT_EQ(UserData::GetInstance().gold, kGold - bought * offer.coinPrice);
}

/// Runs the shell's programs from a copy of the installation, with or without its packaged content; returns where that
/// is.
fs::path installCopy(Shell& shell, bool withContent) {
    // The folder has to exist first: copying a file to an existing folder puts it inside under its
    // own name.
    fs::create_directory(shell / "bin");
    for (const char* program : {"cuebright", "playtest"}) fs::copy(shell.programs / program, shell / "bin");
    // The content is found next to the programs' folder, so this must read shell.programs before
    // the next line points it at the copy.
    if (withContent) fs::copy(shell.programs.parent_path() / "content", shell / "content", fs::copy_options::recursive);
    shell.programs = shell / "bin";
    // Without the content this path is returned all the same, though nothing has been created
    // there.
    return shell / "content";
}

struct BadInput {
    const char* name;
    /// Spoils a sound installation with a saved game, and may add options.
    void (*spoil)(Shell&, std::string& options);
    /// A pattern for the message.
    const char* complaint;
    /// Text of the input that neither the message nor the log may hold.
    const char* secret = nullptr;
};

// GoogleTest finds this by the type of its argument and shows the row's name in place of its raw
// bytes.
void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

// The lambdas capture nothing, as they have to convert to plain function pointers. A complaint is
// searched for as a regular expression, so its dots match any character.
const BadInput kBadInputs[] = {
    {"UnknownOption", [](Shell&, std::string& options) { options += " --colour"; }, "--colour"},
    {"MissingSettings", [](Shell&, std::string& options) { options += " --config my.json"; }, "my.json: cannot read"},
    {"UnknownSetting",
     [](Shell& shell, std::string& options) {
         // The misspelt key has to be named in the message, not passed over.
         shell.write("my.json", R"({"chanel": "x"})");
         options += " --config my.json";
     },
     "my.json.*chanel"},
    {"UnterminatedSecret",
     [](Shell& shell, std::string& options) {
         shell.write("my.json", "{\n  \"channel\": \"common\",\n  \"scoreSecret\": \"s3cr3t\n}\n");
         options += " --config my.json";
     },
     "my.json:3:25: ", "s3cr"},
    {"SecretWithATab",
     [](Shell& shell, std::string& options) {
         shell.write("my.json", "{\n  \"scoreSecret\": \"s3cr\t3t\"\n}\n");
         options += " --config my.json";
     },
     "my.json:2:23: ", "s3cr"},
    {"DamagedStore", [](Shell& shell, std::string&) { shell.write("data/prefs.sqlite", std::string(9000, 'x')); },
     "prefs.sqlite.*damaged"},
    {"UnreadableValue",
     [](Shell& shell, std::string&) {
         // The store is closed when the lambda returns, before either program opens it. The file
         // itself is sound; only the text in place of a number is wrong.
         Prefs store;
         store.open(shell / "data/prefs.sqlite");
         store.setString("gold", "plenty");
         store.commit();
     },
     "prefs.sqlite.*gold"},
    {"MalformedPackagedTable",
     [](Shell& shell, std::string&) {
         const fs::path tables = installCopy(shell, true) / "Android/csv.bundle";
         Bundle::Files files;
         // The bundle is written anew as a whole, so all its other files are carried over
         // unchanged.
         for (const std::string& name : Bundle(tables).names()) files[name] = Bundle(tables).read(name);
         // Beginning the search at the newline confines it to a row's first cell, and the comma
         // keeps rows such as 11 out of it.
         files["item.csv"] = replaceAll(files["item.csv"], "\n1,", "\none,");
         writeFile(tables, Bundle::archive(files));
     },
     "item.csv:3"},
    {"MissingPackagedAsset",
     [](Shell& shell, std::string&) {
         // This is a readable bundle that lacks the entry asked for, unlike the case below, where
         // the bundles are not there at all.
         writeFile(installCopy(shell, true) / "Android/icon_des.bundle", Bundle::archive({{"other", ""}}));
     },
     "icon_des.bundle.*package.xml"},
    {"MissingBundle", [](Shell& shell, std::string&) { installCopy(shell, false); }, "builtin.bundle"},
    {"NoGl", [](Shell& shell, std::string&) { shell.environment += " SDL_VIDEO_EGL_DRIVER=/dev/null"; }, "OpenGL"},
};

class Programs : public testing::TestWithParam<BadInput> {};

TEST_P(Programs, StopWithOneMessageAndLeaveTheSavedGameAlone) {
    Shell shell;
    std::string options = " --data data";
    // A run on the sound installation creates the saved game and the log that the later steps
    // compare.
    ASSERT_EQ(shell.run("playtest" + options, "wait 2\n").status, 0);
    GetParam().spoil(shell, options);
    // Read after the spoiling, so that a damaged store too must be left just as it was found.
    const auto saved = readFile(shell / "data/prefs.sqlite");
    const auto lastRecord = [&] {
        return split(trim(readFile(shell / "data/cuebright.log").value_or("")), '\n').back();
    };

    const Ending game = shell.run("cuebright" + options);
    EXPECT_TRUE(readFile(shell / "data/prefs.sqlite") == saved);
    // Both programs write to the same log, so the game's last record has to be taken before
    // playtest adds its own.
    const std::string gameRecord = lastRecord();
    const Ending playtest = shell.run("playtest" + options, "wait 2\nscreenshot shot.png\n");
    EXPECT_EQ(game.status, 1);
    // Playtest keeps 2 for a failure like these, apart from the 1 with which it ends after an
    // unknown command.
    EXPECT_EQ(playtest.status, 2);
    for (const auto& [message, record] : {std::pair{game.err, gameRecord}, {playtest.err, lastRecord()}}) {
        EXPECT_THAT(message, testing::ContainsRegex(GetParam().complaint));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
        // The log tells it too, in the same words.
        EXPECT_THAT(record, testing::EndsWith(" critical: " + std::string(trim(message))));
    }
    if (const char* secret = GetParam().secret) {
        // The whole log is searched, not only its last record, since an earlier line could hold
        // the secret as well.
        for (const std::string& text : {game.err, playtest.err, readFile(shell / "data/cuebright.log").value_or("")})
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(secret)));
    }
}

INSTANTIATE_TEST_SUITE_P(BadInput, Programs, testing::ValuesIn(kBadInputs));

}  // namespace
