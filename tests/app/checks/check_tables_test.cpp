#include "app/checks/check_tables.h"

#include <gmock/gmock.h>

#include "support/failure.h"
#include "support/test_engine.h"

namespace {

TEST(TableCheck, RefusesARowThatTheOtherTablesDoNotBearOut) {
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
        {"equipment.csv", "10003,,2,,2,100,30,30,0,20,0,stick3", "must be positive for a cue that wears"},
        {"item.csv", "107,,4,100,,", "needs the picture \"107\" in Icon"},
        {"shopEquipment.csv", "10003,,2,500,0,0", "column \"type\" must be 3 for what it sells"},
        {"shopEquipment.csv", "101,,1,0,0,3", "must be positive when there is no other price"},
        {"shopCoin.csv", "7,90000,60,1000", "has no page in MallUI/GoldHeap"},
        {"shopDiamond.csv", "6,4592,40,0", "column \"price\" must be from 1 to 10000000"},
        {"name.csv", "999,far", "column \"ID\" must be"},
        {"randomReward.csv", "1,,1|1,99,0", "the weights add up to 171, not 100"},
        {"randomReward.csv", "1,,1|1,101,0", "column \"weight\" must be from 0 to 100"},
        {"randomReward.csv", "1,,1|1;2|1,28,0", "column \"rewards\" must be 1 reward"},
        {"randomReward.csv", "1,,1|0,28,0", "column \"rewards\" must give 1 to 100000 of each"},
        {"achievement.csv", "1001,,1,4,10,4,20,8,30,,ach1001_,0", "column \"value2\" must be positive and rise"},
        {"achievement.csv", "1001,,1,1,0,4,20,8,30,,ach1001_,0", "column \"integral1\" must be from 1 to 10000"},
        {"achievement.csv", "1001,,1,1,30,4,20,8,30,,ach1001_,0", "column \"integral2\" must be positive and rise"},
        {"achievement.csv", "1001,,1,1,10,4,20,8,30,,medal,0", "needs the picture \"medal1\" in Icon"},
        {"achievement.csv", "1004,,1,1,10,4,20,8,30,,ach1004_,1", "the popup is lost"},
        {"achievement.csv", "1011,,1,1,10,4,20,8,30,,ach1011_,0", "the popup interrupts play"},
        {"designation.csv", "2002,,20,1|1", "column \"integral\" must be positive and rise"},
        {"designation.csv", "2002,,40,", "must be empty for the last title"},
        {"circulateSign.csv", "107,,102|1,True", "has no sign-in picture"},
        {"circulateSign.csv", "108,,1|1,True", "there are 8 rows, and there must be 7"},
        {"disposableSign.csv", "107,,10002|1,False", "must be the cue that the effect FX_qiugan05 shows"},
        {"guide.csv", "18,5,1,,0|0|0|0,0|0,4,3|0,,1,2,0", "column \"Type\" is no kind of step"},
        {"guide.csv", "18,4,1,,0|0|0|0,0|0,4,6|noSuchBtn,,1,0,0", "names no control of the display"},
    };
    const engine::Bundle shipped(shippedContent() / "Android/csv.bundle");
    for (const auto& c : cases) {
        engine::Bundle::Files files;
        for (const std::string& name : shipped.names()) files[name] = shipped.read(name);
        files[c.file] += c.addedLine;
        const TestEngine game;
        game.writeBundle("Android/csv.bundle", files);
        EXPECT_THAT(fatalMessageOf(app::checkTables),
                    testing::AllOf(testing::StartsWith(c.file), testing::HasSubstr(c.complaint)));
    }
}

}  // namespace
