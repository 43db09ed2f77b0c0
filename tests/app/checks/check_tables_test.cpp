/*
 * Adds one line to one shipped table, runs the table check on the whole set and looks at what it
 * says. Because a line with a known key takes that row's place, a case can spoil a shipped row as
 * well as add a new one. The first two tests expect a refusal that names the table, and the second
 * also pins the line and the column. The third holds odd values that must go on passing, so that
 * the check does not grow stricter than the game.
 */
#include "app/checks/check_tables.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "support/failure.h"
#include "support/test_engine.h"

namespace {

/// What the check says of the shipped tables with a line added to one of them. A line whose key the table has takes
/// that row's place.
std::string checkWith(const std::string& file, const std::string& addedLine) {
    const engine::Bundle shipped(shippedContent() / "Android/csv.bundle");
    engine::Bundle::Files files;
    // All the tables are copied, since rows refer to other tables: a reward to item.csv, a cue to
    // equipment.csv. A set with just the changed table would fail for other reasons.
    for (const std::string& name : shipped.names()) files[name] = shipped.read(name);
    // The line is joined straight on, so the shipped text has to end in a line break for it to be
    // a row of its own. A misspelt file name would make a new entry here and leave the real table
    // as it was.
    files[file] += addedLine;
    const TestEngine game;
    game.writeBundle("Android/csv.bundle", files);
    return fatalMessageOf(app::checkTables);
}

/// The line at which checkWith adds its line.
int addedLineOf(const std::string& file) {
    const std::string text = engine::Bundle(shippedContent() / "Android/csv.bundle").read(file);
    return int(std::ranges::count(text, '\n')) + 1;
}

TEST(TableCheck, RefusesARowThatTheOtherTablesDoNotBearOut) {
    // The two coinLevel rows with a bad growRatio show how the pay is worked out. The first band
    // spans 100 points by 1, so its last step is 99; it starts at 60 gold and changes by -10000
    // percent of that for each step: 60 - 60 * 100 * 99 = -593940. The second starts at 100000 and
    // ends at step 9999999, which gives 100000 + 100000 * 100 * 9999999 = 99999990100000, far past
    // the limit.
    const struct {
        std::string file;
        const char* addedLine;
        const char* complaint;
    } cases[] = {
        {"circulateSign.csv", "103,,77|1,True", ":10: column \"rewards\" names \"77\", which item.csv does not have"},
        {"designation.csv", "2001,,20,500", "column \"rewards\" is not a list of rewards"},
        {"PVPAI.csv", "1,1,1,1,10001|7", "column \"pole\" names \"7\", which equipment.csv does not have"},
        {"shopEquipment.csv", "101,,2,1,0,0", "column \"ID\" names \"101\", which equipment.csv does not have"},
        {"equipment.csv", "19999,,1,,1,100,30,30,0,0,0,x", "names \"19999\", which item.csv does not have"},
        {"equipment.csv", "10001,,1,,1,100,30,30,0,5,0,x", "column \"energy\" must be 0 for the starter"},
        {"equipment.csv", "10002,,1,,6,100,30,30,0,0,0,stick2", "column \"score\" must be from 1 to 5"},
        {"equipment.csv", "10002,,1,,2,100,30,30,0,0,0,stick99", "column \"resources\" names no model"},
        {"item.csv", "107,,4,100,,", "needs the picture \"107\" in Icon"},
        {"shopEquipment.csv", "10003,,1,500,0,0", "column \"type\" must be a shelf of cues for a cue"},
        {"shopCoin.csv", "7,90000,60,1000", "has no page in MallUI/GoldHeap"},
        {"shopDiamond.csv", "5,0,30,128", "column \"diamonds\" must be from 1 to 100000"},
        {"shopCoin.csv", "1,500,0,-10", "column \"price\" must be from 0 to 999999999"},
        {"name.csv", "999,far", "column \"ID\" must be"},
        {"randomReward.csv", "1,,1|1,101,0", "column \"weight\" must be from 0 to 100"},
        {"randomReward.csv", "1,,1|1;2|1,28,0", "column \"rewards\" must be 1 reward"},
        {"randomReward.csv", "1,,1|0,28,0", "column \"rewards\" must give at least 1 of each"},
        {"coinLevel.csv", "1,100,0,60,0,100", "column \"grow\" must be from 1 to 10000000"},
        {"coinLevel.csv", "1,100,0,60,1,-10000",
         "column \"growRatio\" makes the band pay -593940 gold at 99 steps, where it must pay 0 to 999999999"},
        {"coinLevel.csv", "5,10000000,0,100000,1,10000", "column \"growRatio\" makes the band pay 99999990100000 gold"},
        {"achievement.csv", "1001,,1,0,10,4,20,8,30,,ach1001_,0", "column \"value1\" must be from 1 to 999999999"},
        {"achievement.csv", "1001,,1,1,-1,4,20,8,30,,ach1001_,0", "column \"integral1\" must be from 0 to 10000"},
        {"achievement.csv", "1001,,1,1,10,4,20,8,30,,medal,0", "needs the picture \"medal1\" in Icon"},
        {"designation.csv", "2002,,0,1|500", "column \"integral\" must be from 1 to 1000000"},
        {"designation.csv", "2008,,180,1|1", "must be empty for the last title"},
        {"circulateSign.csv", "107,,102|1,True", "has no sign-in picture"},
        {"circulateSign.csv", "108,,1|1,True", "there are 8 rows, and there must be 7"},
        {"disposableSign.csv", "107,,10002|1,False", "must be the cue that the effect FX_qiugan05 shows"},
        {"guide.csv", "18,5,1,,0|0|0|0,0|0,4,3|0,,1,2,0", "column \"Type\" is no kind of step"},
        {"guide.csv", "18,4,1,,0|0|0|0,0|0,4,6|noSuchBtn,,1,0,0", "names no control of the display"},
    };
    for (const auto& c : cases) {
        // The message must begin with the table that got the line, even where the complaint names
        // another, as when a reward is missing from item.csv. The rest is matched by a part of it,
        // so most cases do not depend on the line number.
        EXPECT_THAT(checkWith(c.file, c.addedLine),
                    testing::AllOf(testing::StartsWith(c.file), testing::HasSubstr(c.complaint)))
            << c.addedLine;
    }
}

/// What would pass a cap, or reach the save and stay after the set has gone: refused at its file, line and column.
TEST(TableCheck, RefusesAListPastItsLengthOrOneRewardsCapAndTextThatIsNotUtf8) {
    // The list case has eleven pairs where ten may stand. The cap on one reward counts the whole
    // list: 60000 and 40001 of item 1 make 100001, though each pair alone would pass. The bad
    // texts are three different kinds: a character cut off after two of its three bytes, a slash
    // written in two bytes instead of one, and half of a surrogate pair.
    const struct {
        std::string file;
        std::string addedLine;
        const char* column;
        const char* complaint;
    } cases[] = {
        {"designation.csv", "2002,,40,1|1;1|1;1|1;1|1;1|1;1|1;1|1;1|1;1|1;1|1;1|1", "rewards",
         "must be 0 to 10 rewards"},
        {"designation.csv", "2002,,40,1|60000;2|5;1|40001", "rewards",
         "gives more than 100000 of 1, which is the most that one reward may give"},
        {"randomReward.csv", "1,,1|100001,28,0", "rewards",
         "gives more than 100000 of 1, which is the most that one reward may give"},
        {"name.csv", "1,追风少\xE5\xB9", "name", "is not UTF-8 text"},
        {"item.csv", "103,\xC0\xAF,0,100,,", "name", "is not UTF-8 text"},
        {"achievement.csv", "1001,,1,1,10,4,20,8,30,\xED\xA0\x80{0},ach1001_,0", "describe", "is not UTF-8 text"},
    };
    for (const auto& c : cases) {
        // Worked out from the shipped table rather than written into the cases, so that rows can
        // be added to the tables without a change here.
        const int line = addedLineOf(c.file);
        // The whole start of the message is compared, so a complaint about the right row but
        // another column fails the test.
        EXPECT_THAT(checkWith(c.file, c.addedLine),
                    testing::StartsWith(fmt::format("{}:{}: column \"{}\" {}", c.file, line, c.column, c.complaint)))
            << c.addedLine;
    }
}

/// Values to which the game gives a meaning pass the check, each in a set that is otherwise the release's.
TEST(TableCheck, PassesWhatTheGameGivesAMeaningTo) {
    // Several rows sit just beside a refused one above. A star may give 0 points though its value
    // must be at least 1, and its values may go 4, 1, 8. The falling band passes where -10000 did
    // not: at -100 percent one step takes 120 gold to 0, which is still in range.
    const struct {
        const char* what;
        std::string file;
        const char* addedLine;
    } cases[] = {
        {"prize weights that add up to less than 100: a draw above grants nothing", "randomReward.csv",
         "1,少量金币,1|100,20,0"},
        {"prize weights past 100: a prize past it is never drawn", "randomReward.csv", "1,少量金币,1|100,99,0"},
        {"a prize highlighted by any number but 0", "randomReward.csv", "4,大量金币,1|800,4,7"},
        {"a wearing cue of a free repair", "equipment.csv", "10003,翠竹清风,2,金币购买,2,110,40,40,5,20,0,stick3"},
        {"a cue that lasts past ten thousand matches", "equipment.csv",
         "10003,翠竹清风,2,金币购买,2,110,40,40,5,50000,120,stick3"},
        {"a cue of any type, and of a spin rating below 0", "equipment.csv",
         "10003,翠竹清风,-4,金币购买,2,110,-40,40,5,20,120,stick3"},
        {"a title that needs fewer points than the one before", "designation.csv", "2003,业余好手,30,1|800"},
        {"a title, not the last, that gives nothing", "designation.csv", "2003,业余好手,50,"},
        {"a discount below 0, which shows no badge", "shopCoin.csv", "2,1650,-10,30"},
        {"a discount below 0 on the diamond page", "shopDiamond.csv", "2,126,-5,12"},
        {"gold for no diamonds", "shopCoin.csv", "1,500,0,0"},
        {"an aim error below 0, which turns the aim the other way", "PVPAI.csv", "3,2,-2.4,0.7,10002|10003|10004"},
        {"a rung that rises at the first win", "PVPAI.csv", "3,0,2.4,0.7,10002|10003|10004"},
        {"an item of no price", "shopEquipment.csv", "101,黄金球杆,1,0,0,0"},
        {"a diamond price below 1, which is no price", "shopEquipment.csv", "102,手套,1,250,-3,0"},
        {"a price past ten million", "shopEquipment.csv", "10012,金龙至尊,2,0,20000000,0"},
        {"a cue that never wears on the other cue shelf", "shopEquipment.csv", "10002,胡桃雅韵,3,1500,0,0"},
        {"an item type beside the named ones", "item.csv", "103,强力击球,-7,100,,本局击球力量"},
        {"stars whose values do not rise, and a star of no points", "achievement.csv",
         "1001,球杆收藏家,1,4,0,1,20,8,30,获得{0}根新球杆,ach1001_,0"},
        {"a star of a count outside matches that waits for the result", "achievement.csv",
         "1004,,1,1,10,4,20,8,30,签到{0}次,ach1004_,1"},
        {"a star counted in play that is announced at once", "achievement.csv",
         "1011,,1,1,10,4,20,8,30,进{0}球,ach1011_,0"},
        {"a band of gold that falls as the score rises", "coinLevel.csv", "2,300,100,120,200,-100"},
    };
    // An empty text means that the check raised no complaint. When a case fails, the comparison
    // prints the complaint itself beside the description of the row.
    for (const auto& c : cases) EXPECT_EQ(checkWith(c.file, c.addedLine), "") << c.what;
}

}  // namespace
