#include <gmock/gmock.h>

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

TEST(Csv, KeepsFileOrderAndFindsRowsByTheirFirstFieldAsWritten) {
    const auto table = tableOf<NameCSV>(
        "\ncaption\r\n\r\nkey,name,ID,unread\r"
        "9,first,9,x\n"
        ",no key,0\n"
        "02, padded , 5\n"
        " ,blank key,+7\n"
        "9,again,-9\n");

    std::vector<std::pair<int, std::string>> rows;
    for (const NameCSV& row : table) rows.emplace_back(row.ID, row.name);
    EXPECT_THAT(rows, ElementsAre(std::pair(-9, "again"), std::pair(5, " padded "), std::pair(7, "blank key")));
    EXPECT_EQ(table[9].name, "again");
    EXPECT_EQ(table["02"].ID, 5);
    EXPECT_EQ(table.find(2), nullptr);
    EXPECT_EQ(fatalMessageOf([&] { table[5]; }), "t.csv: there is no row \"5\"");
    EXPECT_TRUE(tableOf<NameCSV>("caption\nID,name\n").empty());
}

TEST(Csv, ReadsBooleansInAnyCaseAndFloats) {
    const auto days = tableOf<CirculateSignCSV>("-\nID,name,rewards,showNums\n1,,,TRUE\n2,,,false");
    EXPECT_TRUE(days[1].showNums);
    EXPECT_FALSE(days[2].showNums);
    EXPECT_EQ(tableOf<PVPAICSV>("-\nID,win,deviation,probability,pole\n1,2,1.5,0.25,x")[1].probability, 0.25f);
}

TEST(Csv, AFaultNamesFileLineAndColumn) {
    const std::string head = "caption\r\n\r\nID,name,rewards,showNums\r\n";
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {head + "1,a,b,True,", "t.csv:4: column 5 has no name in the header"},
        {head + "1,a,b,True\n\n2,a", "t.csv:6: column \"rewards\" is missing"},
        {head + "1,a,b,1", "t.csv:4: column \"showNums\" needs True or False, not \"1\""},
        {head + "1.5,a,b,True", "t.csv:4: column \"ID\" needs a whole number, not \"1.5\""},
        {head + "2147483648,a,b,True", "t.csv:4: column \"ID\" needs a whole number, not \"2147483648\""},
        {"caption\nID,Name,rewards,showNums\n1,a,b,True", "t.csv:3: column \"name\" is missing"},
    };
    for (const auto& c : cases) EXPECT_EQ(fatalMessageOf([&] { tableOf<CirculateSignCSV>(c.text); }), c.message);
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
        {lines(4999, "1,a"), "t.csv:5001: more than the 5000 lines that a table may have"},
        {lines(4999, "\r"), "t.csv:5001: more than the 5000 lines that a table may have"},
        {lines(10, std::string(1999, ',')), "t.csv:12: more than the 20000 fields that a table may have"},
        {lines(1, std::string(1 << 20, 'x')),
         "t.csv:1: the table is 1048593 bytes, more than the 1048576 that a table"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(fatalMessageOf([&] { tableOf<NameCSV>(c.text); }), testing::StartsWith(c.message));
    }
    EXPECT_EQ(tableOf<NameCSV>(lines(4998, "1,a")).size(), 1);
}

struct Tables : testing::Test, TestEngine {};

TEST_F(Tables, AreThereOnlyOnceLoadedAndOutliveTheOtherBundles) {
    EXPECT_TRUE(CsvDataCached_Higher::GetCsvFileDatas<ItemCSV>().empty());
    EXPECT_THROW(CSVLoader::GetCSV<ItemCSV>(), std::logic_error);

    CSVLoader::LoadCSV();
    KV::ResManager::UnloadAll();
    EXPECT_EQ(CSVLoader::GetCSV<ItemCSV>()[10001].type, ItemCSV::kCueType);
    EXPECT_EQ(CsvDataCached_Higher::GetCsvLineData<ItemCSV>("3"), nullptr);
}

TEST_F(Tables, ComeFromADownloadedBundleWhichMustBeComplete) {
    writeBundle("Android/csv.bundle", {{"chapter.csv", "-\nID,chapterName,chapterNumber\n1,new,10"}});
    EXPECT_THAT(fatalMessageOf(CSVLoader::LoadCSV), testing::HasSubstr("csv.bundle: no asset \"item.csv\""));
    EXPECT_EQ(CSVLoader::GetCSV<ChapterCSV>()[1].chapterName, "new");
}

TEST_F(Tables, AFileOnDiskCountsItsBlankAndKeylessLines) {
    engine::writeFile(dataFolder() / "t.csv", "\nID,name\n,keyless\n1,a\n");
    const auto lines = CsvDataCached_Higher::LoadCsvFile(dataFolder() / "t.csv");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].fields.at("name"), "keyless");
}

TEST(Rewards, ParseOnlyWhenEveryEntryIsAnIdAndACount) {
    EXPECT_THAT(parseRewards("1|500;102|2"), ElementsAre(Reward{1, 500}, Reward{102, 2}));
    EXPECT_TRUE(parseRewards("").empty());
    for (const char* text : {"1", "1|", "1|2|3", "1|2;", "gold|5"}) EXPECT_FALSE(tryParseRewards(text)) << text;
}

}  // namespace
