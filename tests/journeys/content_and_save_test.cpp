// What a downloaded set may do to a player's save, as a new player and a publisher who makes a mistake would find it:
// each way that a set once broke a save or stopped the game, with what it must do now. No set corrupts the save, none
// stops the game, and the save outlives content that lacks what it names.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "framework/resources/res_manager.h"
#include "framework/screen/layer_manager.h"
#include "framework/tables/csv_loader.h"
#include "framework/update/local_content.h"
#include "framework/update/version_files.h"
#include "journeys/table_journey.h"
#include "journeys/update_journey.h"
#include "modes/versus/pvp_result_ui.h"

using namespace engine;
using namespace KV::Scripts::module::Game;
using testing::AllOf;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr int kPurse = 5000;
constexpr int kGoldLevel = 5;
/// A cue that an update brings, and one of the release's that an update withdraws.
constexpr int kNewCue = 10013;
constexpr int kWithdrawnCue = 10012;

std::string spoilt(const std::string& text, const std::string& from, const std::string& to) {
    EXPECT_THAT(text, HasSubstr(from));
    return replaceAll(text, from, to);
}

/// The shipped tables, with a table in place of one of them.
Bundle::Files tablesWith(const std::string& table, const std::string& text) {
    Bundle::Files tables = shippedFiles("csv.bundle");
    tables[table] = text;
    return tables;
}

class WhatASetFound : public TableJourney {
protected:
    static UserData& user() { return UserData::GetInstance(); }

    /// A start of a player who has played before, with a purse, against the server if there is one.
    void start(const Publication* server) {
        playtest::DriverOptions options;
        if (server) options.settings.resourceServer = server->server().url();
        if (!fs::exists(dataFolder() / "prefs.sqlite")) options.prefs = {{"gold", kPurse}};
        launchAtHome(std::move(options));
        ASSERT_THAT(playtest::openScreenNames(), testing::Contains("LoginUI"));
    }

    static bool usesDownloadedTables() {
        return KV::ResManager::BundleFile("csv") != shippedContent() / "Android/csv.bundle";
    }

    /// What an update before these rules installed: in use, and listed at its digest.
    void installedEarlier(const Bundle::Files& tables) const {
        const std::string bytes = Bundle::archive(tables);
        writeFile(dataFolder() / "Android/csv.bundle", bytes);
        const fs::path list = dataFolder() / "Android/VersionNo/resList.txt";
        std::vector<std::string> lines = split(readFile(list).value_or(""), '\n');
        std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with("csv.bundle|"); });
        lines.push_back("csv.bundle|" + update::digestOf(bytes));
        writeFile(list, join(lines, "\n") + "\n");
    }

    /// Through the begin screen to the first stroke of 8-ball against the computer.
    void openEightBall() {
        // A sign-in or an achievement's new star may have come up.
        for (int popup = 0; popup < 5 && playtest::openScreenNames().back() != "LoginUI"; ++popup) {
            LayerManager::getInst().openScreens().back().screen->dispose();
        }
        player->wait(0.6);
        player->tap("LoginUI/eightBallBtn");
        playtest::settle(*player);
        EXPECT_THAT(playtest::openScreenNames(), testing::ElementsAre("GameUI"));
    }

    /// A gold level played as badly as can be, to its result, and its gold claimed.
    void claimAPoorGoldLevel() {
        playtest::startMatch(GAME_MODE::Level, MODE_TYPE::SINGLE_PLAYER, kGoldLevel);
        playtest::settle(*player);
        for (int stroke = 0; stroke < 20 && !isOpen("GoldLevelUI"); ++stroke) {
            playtest::placeBall(0, 0, -10);
            playtest::aim(*player, 180);
            playtest::shoot(0.02);
            playtest::settle(*player);
        }
        ASSERT_TRUE(isOpen("GoldLevelUI"));
        player->wait(0.6);
        player->tap("GoldLevelUI/view/btn");
        player->wait(0.6);
    }

    static bool isOpen(std::string_view screen) { return std::ranges::count(playtest::openScreenNames(), screen) > 0; }
};

/// A downloaded coinLevel.csv with a band that grows over no span, or pays less than nothing: the check refuses it
/// where it breaks its rule, and a poorly played gold level pays by the table in use.
TEST_F(WhatASetFound, AZeroSpanOrANegativeBandIsRefusedAndAPoorGoldLevelPaysAsTheShippedTableSays) {
    const std::string bands = shippedFiles("csv.bundle").at("coinLevel.csv");
    const struct {
        const char* what;
        std::string table;
        const char* warning;
    } cases[] = {
        {"a zero span", spoilt(bands, "\n1,100,0,60,100,100", "\n1,100,0,60,0,100"),
         R"(coinLevel.csv:3: column "grow" must be from 1 to 10000000)"},
        {"a band that pays -1000000", spoilt(bands, "\n2,300,100,120,", "\n2,300,100,-1000000,"),
         R"(coinLevel.csv:4: column "coin" must be from 0 to 100000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Publication publication({{"csv.bundle", tablesWith("coinLevel.csv", c.table)}});
        Warnings warnings(dataFolder() / "cuebright.log");
        start(&publication);
        EXPECT_THAT(warnings.lines(), HasSubstr(c.warning));
        EXPECT_FALSE(usesDownloadedTables());

        const int before = user().gold;
        claimAPoorGoldLevel();
        EXPECT_EQ(user().gold, before + 60) << "the first band of the shipped table";
        player->wait(0.1);
        EXPECT_EQ(Prefs::get().getInt("gold"), before + 60);
    }
}

/// A player owns and uses a cue that an update brought. A start is killed before its home screen, so the next sets
/// the downloads aside and runs on the packaged content, which lacks the cue: every start without a network plays,
/// with the starter in the cue's place, and the cue comes back with the update.
TEST_F(WhatASetFound, ACueOfASetThatIsSetAsideStaysInTheSaveAndComesBackWithIt) {
    Bundle::Files tables = shippedFiles("csv.bundle"), pictures = shippedFiles("icon_res.bundle");
    tables["item.csv"] += fmt::format("{},试炼之杆,3,0,,更新带来的新杆\n", kNewCue);
    tables["equipment.csv"] += fmt::format("{},试炼之杆,2,,3,120,50,50,8,25,400,stick6\n", kNewCue);
    tables["shopEquipment.csv"] += fmt::format("{},试炼之杆,3,3000,0,0\n", kNewCue);
    for (const char* ending : {".picture", ".png"})
        pictures[std::to_string(kNewCue) + ending] = pictures.at(std::string("10006") + ending);
    const Publication publication({{"csv.bundle", tables}, {"icon_res.bundle", pictures}});

    start(&publication);
    ASSERT_TRUE(usesDownloadedTables());
    // Bought in the shop, which the journeys of the shop go through.
    ASSERT_TRUE(user().AddEquip(kNewCue));
    ASSERT_TRUE(user().DressEquip(user().GetEquipData(kNewCue)));
    user().UseEquip();
    player->wait(0.1);
    const std::string saved = fmt::format("{}|24|1", kNewCue);
    ASSERT_THAT(Prefs::get().getString("equipDatas"), HasSubstr(saved));

    // What a start on the downloads leaves when it is killed before its home screen.
    update::LocalContent().markStart();
    for (int offline = 0; offline < 3; ++offline) {
        SCOPED_TRACE(offline);
        Warnings warnings(dataFolder() / "cuebright.log");
        start(nullptr);
        EXPECT_FALSE(usesDownloadedTables());
        EXPECT_THAT(warnings.lines(), HasSubstr(fmt::format("the cues {})", kNewCue)));
        EXPECT_EQ(user().CurEquip->ID, UserData::InitEquipId) << "the starter plays in its place";
        EXPECT_EQ(user().FindEquip(kNewCue), nullptr) << "not shown, and not counted";
        openEightBall();
        EXPECT_THAT(Prefs::get().getString("equipDatas"), HasSubstr(saved)) << "kept as it was, in use";
        EXPECT_EQ(Prefs::get().getInt("gold"), kPurse);
    }

    Warnings warnings(dataFolder() / "cuebright.log");
    start(&publication);
    EXPECT_TRUE(usesDownloadedTables()) << "fetched again, since one kill must not lose an update";
    EXPECT_EQ(user().CurEquip->ID, kNewCue);
    EXPECT_EQ(user().CurEquip->Energy, 24);
    EXPECT_THAT(warnings.lines(), testing::Not(HasSubstr("the cues")));
}

/// An update that withdraws a cue that the player owns and uses installs, plays, and is never refused; the cue
/// stays in the save for a later update that has it again.
TEST_F(WhatASetFound, AnUpdateThatWithdrawsAnOwnedCueInstallsAndPlaysWithTheCueKept) {
    Bundle::Files tables = shippedFiles("csv.bundle");
    const std::string row = std::to_string(kWithdrawnCue) + ",";
    for (const char* table : {"item.csv", "equipment.csv", "shopEquipment.csv"}) {
        std::vector<std::string> lines = split(tables.at(table), '\n');
        std::erase_if(lines, [&](const std::string& line) { return line.starts_with(row); });
        tables[table] = join(lines, "\n");
    }
    tables["PVPAI.csv"] = spoilt(tables.at("PVPAI.csv"), "10011|10012", "10011");
    const Publication publication({{"csv.bundle", tables}});
    const std::string saved = fmt::format("{}|-1|1", kWithdrawnCue);

    for (int again = 0; again < 3; ++again) {
        SCOPED_TRACE(again);
        Warnings warnings(dataFolder() / "cuebright.log");
        if (again == 0) {
            launchAtHome({.settings = {.resourceServer = publication.server().url()},
                          .prefs = {{"gold", kPurse}, {"equipDatas", "10001|-1|0;" + saved}}});
        } else {
            start(&publication);
        }
        EXPECT_TRUE(usesDownloadedTables());
        EXPECT_THAT(warnings.lines(), HasSubstr(fmt::format("the cues {})", kWithdrawnCue)));
        EXPECT_THAT(warnings.lines(), testing::Not(HasSubstr("set aside")));
        EXPECT_EQ(user().CurEquip->ID, UserData::InitEquipId);
        openEightBall();
        EXPECT_EQ(Prefs::get().getString("equipDatas"), "10001|-1|0;" + saved);
    }
}

/// Tables that pass every check of their format but leave a draw or a screen without the rows that it reads: the
/// check refuses them by the rule that they break, and one that an earlier release installed is set aside at the next
/// start. Play goes on, and pays.
TEST_F(WhatASetFound, ATableWithoutTheRowsThatTheGameReadsIsRefusedAndOneInstalledEarlierIsSetAside) {
    const struct {
        const char* what;
        const char* table;
        std::string text;
        const char* warning;
    } cases[] = {
        {"a name table of two rows", "name.csv", "编号,昵称\nID,name\n1,一杆清风\n2,追风少年\n",
         "name.csv: there are 2 rows, and there must be 3 to 5000"},
        {"a global table without rows", "global.csv", "编号,标签,数值,备注\nID,type,value,remarks\n",
         R"(global.csv: there is no row "1", which the game reads)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bundle::Files tables = tablesWith(c.table, c.text);
        const Publication publication({{"csv.bundle", tables}});
        Warnings refused(dataFolder() / "cuebright.log");
        start(&publication);
        EXPECT_THAT(refused.lines(), AllOf(HasSubstr("is refused"), HasSubstr(c.warning)));
        EXPECT_FALSE(usesDownloadedTables());

        installedEarlier(tables);
        Warnings setAside(dataFolder() / "cuebright.log");
        start(nullptr);
        EXPECT_THAT(setAside.lines(), AllOf(HasSubstr("set aside"), HasSubstr(c.warning)));
        EXPECT_FALSE(usesDownloadedTables());

        openEightBall();
        // The match's result, which read global.csv's first row, pays it.
        for (const auto& open : LayerManager::getInst().openScreens()) open.screen->dispose();
        const int before = user().gold;
        openScreen<PVPResultUI>(table().main, TURN::PLAYER_1);
        player->wait(0.1);
        EXPECT_EQ(user().gold, before + CSVLoader::GetCSV<GlobalCSV>()[GlobalCSV::kVersusWinGold].value);
        EXPECT_EQ(Log::get().exceptionCount(), 0);
    }
}

}  // namespace
