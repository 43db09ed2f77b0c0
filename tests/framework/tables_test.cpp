/*
 * Checks the CSV reader, the rules that each table declares for its rows and columns, and the
 * loading of the shipped tables. Text passes through parseCsv into lines of named fields, and a
 * Table then applies the row type's rules and keeps the rows under their keys. Two small row types
 * made here cover the kinds of rules, while templates compare the shipped row types with their own
 * declarations. A fault in the data ends in a fatal message with file, line and column, whereas
 * reading an undeclared row is a logic error in the code.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <set>

#include "framework/resources/res_manager.h"
#include "framework/tables/csv_loader.h"
#include "framework/tables/rewards.h"
#include "support/failure.h"
#include "support/test_engine.h"

namespace {
using namespace KV::Scripts::module::Game;
using testing::ElementsAre;

template <class Row>
Table<Row> tableOf(const std::string& text) {
    return {"t.csv", parseCsv(text, "t.csv", CsvGaps::Skip)};
}

/// A table of the tests' own, of which the game would read the row 9 by its id.
struct Named {
    int ID = 0;
    std::string name;

    static const TableRules<Named>& rules() {
        using Row = Named;
        // ID is an ordinary whole number here, not the key, so a row's ID may differ from the
        // first field under which it is found.
        static const TableRules<Row> kRules{
            .rows = {.needed = {9}}, .columns = {rules::whole(COLUMN(ID), -99, 99), rules::text(COLUMN(name), 12)}};
        return kRules;
    }
};

/// One of each kind of column, in a table whose rows are read by number.
struct Mixed {
    int ID = 0;
    bool on = false;
    float share = 0;

    static const TableRules<Mixed>& rules() {
        using Row = Mixed;
        // Keys must run 1, 2, 3 without a gap, and no single row is required, so a table with only
        // a header is valid.
        static const TableRules<Row> kRules{
            .rows = {.numberedFrom = 1, .most = 3},
            .columns = {rules::key(COLUMN(ID)), rules::flag(COLUMN(on)), rules::number(COLUMN(share), 0, 1)}};
        return kRules;
    }
};

// The text mixes all three line endings, blank lines and a column that no rule reads. The second
// row with key 9 replaces the first but keeps its place at the front. The row with an empty key is
// dropped, while a key of one blank counts as a key. Numbers may have blanks or a plus sign around
// them, and text keeps its blanks.
TEST(Csv, KeepsFileOrderAndFindsRowsByTheirFirstFieldAsWritten) {
    const auto table = tableOf<Named>(
        "\ncaption\r\n\r\nkey,name,ID,unread\r"
        "9,first,9,x\n"
        ",no key,0\n"
        "02, padded , 5\n"
        " ,blank key,+7\n"
        "9,again,-9\n");

    std::vector<std::pair<int, std::string>> rows;
    for (const Named& row : table) rows.emplace_back(row.ID, row.name);
    EXPECT_THAT(rows, ElementsAre(std::pair(-9, "again"), std::pair(5, " padded "), std::pair(7, "blank key")));
    EXPECT_EQ(table[9].name, "again");
    EXPECT_EQ(table.find("02")->ID, 5);
    // Keys are compared as text, so the number 2 looks for "2" and does not match "02".
    EXPECT_EQ(table.find(2), nullptr);
    EXPECT_TRUE(tableOf<Mixed>("caption\nID,on,share\n").empty());
}

// Indexing is only for rows that the rules promise, because only those are checked at load. Row 5
// is there and row 6 is not, yet both give the same error, so an undeclared read is caught even
// while the data happens to contain the row. Use find for a row that may be absent.
TEST(Csv, ARowThatNoRuleNamesCannotBeReadByItsIdEvenWhenItIsThere) {
    const auto table = tableOf<Named>("-\nID,name\n9,a\n5,b\n");
    EXPECT_EQ(table.find(5)->name, "b");
    for (const char* key : {"5", "6"}) {
        try {
            table[key];
            ADD_FAILURE() << key;
        } catch (const std::logic_error& undeclared) {
            EXPECT_EQ(undeclared.what(),
                      fmt::format("t.csv: the game reads the row \"{}\", which no rule of the tables promises", key));
        }
    }
    EXPECT_EQ(tableOf<Mixed>("-\nID,on,share\n1,True,0\n2,True,0\n")[2].ID, 2) << "every row of a numbered table";
}

TEST(Csv, ReadsBooleansInAnyCaseAndFloats) {
    const auto rows = tableOf<Mixed>("-\nID,on,share\n1,TRUE,0.25\n2,false,1\n3, True ,0\n");
    EXPECT_TRUE(rows[1].on);
    EXPECT_FALSE(rows[2].on);
    EXPECT_TRUE(rows[3].on);
    EXPECT_EQ(rows[1].share, 0.25f);
}

TEST(Csv, AFaultNamesFileLineAndColumn) {
    const std::string head = "caption\r\n\r\nID,on,share\r\n";
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {head + "1,True,0,", "t.csv:4: column 4 has no name in the header"},
        {head + "1,True,0\n\n2,True", "t.csv:6: column \"share\" is missing"},
        {head + "1,1,0", "t.csv:4: column \"on\" needs True or False, not \"1\""},
        {head + "1.5,True,0", "t.csv:4: column \"ID\" needs a whole number, not \"1.5\""},
        {head + "2147483648,True,0", "t.csv:4: column \"ID\" needs a whole number, not \"2147483648\""},
        {"caption\nID,On,share\n1,True,0", "t.csv:3: column \"on\" is missing"},
        {head + "01,True,0", "t.csv:4: column \"ID\" must be the row's key, \"01\", written plainly"},
        {head + "2,True,0", "t.csv:4: column \"ID\" must be 1"},
        {head + "1,True,0\n2,True,0\n3,True,0\n4,True,0", "t.csv: there are 4 rows, and there must be 0 to 3"},
        {"-\nID,name\n8,a", "t.csv: there is no row \"9\", which the game reads"},
        {"-\nID,name\n9,thirteen char", "t.csv:3: column \"name\" is 13 bytes, more than the 12 that it may be"},
        {"-\nID,name\n9,a\n100,a", "t.csv:4: column \"ID\" must be from -99 to 99"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fatalMessageOf(
                      [&] { c.text.starts_with("-") ? void(tableOf<Named>(c.text)) : void(tableOf<Mixed>(c.text)); }),
                  c.message)
            << c.text;
    }
    // NaN compares false with both bounds, so a plain test for too small or too large would let it
    // through.
    for (const char* share : {"nan", "inf", "-inf", "1.5", "-0.5"}) {
        EXPECT_THAT(fatalMessageOf([&] { tableOf<Mixed>(head + "1,True," + share); }),
                    testing::StartsWith("t.csv:4: column \"share\" "))
            << share;
    }
}

TEST(Csv, ATableOverACapIsRefusedWhereItGoesOver) {
    const auto lines = [](int count, const std::string& line) {
        std::string text = "caption\nID,name\n";
        for (int i = 0; i < count; ++i) text += line + "\n";
        return text;
    };
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {lines(4999, "9,a"), "t.csv:5001: more than the 5000 lines that a table may have"},
        {lines(4999, "\r"), "t.csv:5001: more than the 5000 lines that a table may have"},
        {lines(10, std::string(1999, ',')), "t.csv:12: more than the 20000 fields that a table may have"},
        {lines(1, std::string(1 << 20, 'x')),
         "t.csv:1: the table is 1048593 bytes, more than the 1048576 that a table"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(fatalMessageOf([&] { tableOf<Named>(c.text); }), testing::StartsWith(c.message));
    }
    // Exactly 5000 lines pass. They all have the key 9, so one row remains.
    EXPECT_EQ(tableOf<Named>(lines(4998, "9,a")).size(), 1);
}

/// How many fields an aggregate has: the most initialisers that it takes.
struct AnyField {
    // Declared without a body, which is enough because the conversion is only tried inside a
    // requires expression and never run.
    template <class T>
    operator T() const;  // NOLINT(google-explicit-constructor): stands for any field's value.
};
// Adds one placeholder at a time until the row type no longer accepts the list. For Named, one and
// two placeholders fit and three do not, so the answer is 2. Row types must stay aggregates for
// this to work.
template <class Row, class... Fields>
constexpr int fieldsOf(Fields... fields) {
    if constexpr (requires { Row{fields..., AnyField{}}; }) {
        return fieldsOf<Row>(fields..., AnyField{});
    } else {
        return sizeof...(Fields);
    }
}

/// The names of a declaration's columns, in order, for a row whose every field is declared once.
template <class Row>
std::vector<std::string> declaredColumns() {
    std::vector<std::string> names;
    for (const Column<Row>& column : Row::rules().columns) names.push_back(column.name);
    // The two checks need each other: one field left out and another declared twice would still
    // give the right count, but not the right number of distinct names.
    EXPECT_EQ(std::ssize(names), fieldsOf<Row>()) << "every field of a row of " << Row::kFile << " needs its rule";
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size()) << Row::kFile << " declares a column twice";
    return names;
}

template <class... Rows>
std::vector<std::vector<std::string>> columnsOf() {
    return {declaredColumns<Rows>()...};
}

// A new row type has to be added to this list to be covered. The local struct first proves that
// the count includes a field without a rule, as the whole check rests on that.
TEST(Csv, EveryFieldOfEveryRowIsReadThroughARule) {
    struct Undeclared {
        int ID = 0;
        std::string name;
        int readButNotDeclared = 0;
    };
    EXPECT_EQ(fieldsOf<Undeclared>(), 3) << "the count of fields sees every field";
    EXPECT_EQ(fieldsOf<Named>(), 2);

    const auto all = columnsOf<ChapterCSV, ItemCSV, ShopCoinCSV, ShopDiamondCSV, ShopEquipCSV, PVPAICSV, EquipmentCSV,
                               CoinLevelCSV, AchievementCSV, DesignationCSV, GuideCSV, CirculateSignCSV,
                               DisposableSignCSV, NameCSV, GlobalCSV, RandomRewardCSV>();
    EXPECT_THAT(all.front(), ElementsAre("ID", "chapterName", "chapterNumber"));
}

struct Tables : testing::Test, TestEngine {};

// Before loading, one way of access gives an empty result and the other throws. After loading, the
// tables no longer depend on the bundle, so unloading the assets leaves them readable.
TEST_F(Tables, AreThereOnlyOnceLoadedAndOutliveTheOtherBundles) {
    EXPECT_TRUE(CsvDataCached_Higher::GetCsvFileDatas<ItemCSV>().empty());
    EXPECT_THROW(CSVLoader::GetCSV<ItemCSV>(), std::logic_error);

    CSVLoader::LoadCSV();
    KV::ResManager::UnloadAll();
    EXPECT_EQ(CSVLoader::GetCSV<ItemCSV>()[10001].type, ItemCSV::kCueType);
    EXPECT_EQ(CsvDataCached_Higher::GetCsvLineData<ItemCSV>("3"), nullptr);
}

// A downloaded bundle replaces the packaged one as a whole, so a file it lacks is not taken from
// the package. The chapter table in it is valid, but tables are only kept once all of them have
// loaded.
TEST_F(Tables, ComeFromADownloadedBundleWhichMustBeComplete) {
    writeBundle("Android/csv.bundle", {{"chapter.csv", "-\nID,chapterName,chapterNumber\n1,new,10"}});
    EXPECT_THAT(fatalMessageOf(CSVLoader::LoadCSV), testing::HasSubstr("csv.bundle: no asset \"item.csv\""));
    EXPECT_FALSE(CsvDataCached_Higher::IsLoaded<ChapterCSV>()) << "none is loaded when one fails";
}

// Here the blank first line takes the place of the caption, which makes the second line the
// header. A reader that skipped blank lines would take "ID,name" for the caption instead.
TEST_F(Tables, AFileOnDiskCountsItsBlankAndKeylessLines) {
    engine::writeFile(dataFolder() / "t.csv", "\nID,name\n,keyless\n1,a\n");
    const auto lines = CsvDataCached_Higher::LoadCsvFile(dataFolder() / "t.csv");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].fields.at("name"), "keyless");
}

// One bad entry refuses the whole text, and a trailing semicolon counts as an empty entry. An
// empty text is valid and means no rewards.
TEST(Rewards, ParseOnlyWhenEveryEntryIsAnIdAndACount) {
    EXPECT_THAT(parseRewards("1|500;102|2"), ElementsAre(Reward{1, 500}, Reward{102, 2}));
    EXPECT_TRUE(parseRewards("").empty());
    for (const char* text : {"1", "1|", "1|2|3", "1|2;", "gold|5"}) EXPECT_FALSE(tryParseRewards(text)) << text;
}

}  // namespace
