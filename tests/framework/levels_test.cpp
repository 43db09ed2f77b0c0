/*
 * Checks how level files and the level list are read, and how the shared match context is reset
 * and filled. The first tests write a small bundle, load it through Levels or LevelInfo, and
 * compare either the fields of the result or the text of the fatal message. The later ones run on
 * the shipped tables and a real player, and look at LevelStaticData, the single object that
 * carries the chosen level, the opponent and the cue bonuses into a match. Because that object is
 * shared, each test sets the fields it depends on before it calls anything.
 */
#include <fmt/core.h>

#include <set>

#include "framework/levels/level_manager.h"
#include "framework/levels/level_static_data.h"
#include "framework/resources/res_manager.h"
#include "player_fixture.h"
#include "support/failure.h"

namespace {
using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds no line break, so whatever is appended straight after it is still on the same line. The
// line numbers expected in the messages below rely on this.
const std::string kRack = R"(<cueBall at="0 0"/><ball number="1" at="0 5"/>)";

// Each supply replaces the whole level bundle. Loaded assets are cached, so without UnloadAll a
// second supply in the same test would go unseen and the earlier files would be read again.
struct LevelFiles : testing::Test, TestEngine {
    void supply(const engine::Bundle::Files& files) {
        KV::ResManager::UnloadAll();
        writeBundle("Android/level.bundle", files);
    }
};

// The list decides which file is loaded, and the file decides the rest. File "b" leaves out the
// weights and puts its cue ball between two others, so that defaults and file order both show in
// the result.
TEST_F(LevelFiles, GiveTheListItsNumbersAndCanBeForced) {
    supply({{"Levels.asset", R"(<levels><level file="a" reward="1|10"/><level file="b" reward="1|20"/></levels>)"},
            {"a.asset", R"(<level number="1" type="gold" budget="3">)" + kRack + "</level>"},
            {"b.asset", R"(<level number="2" type="time" budget="90" pockets="4">
                               <extra condition="timeLeft" count="15"/> <collect total="2"/>
                               <ball number="9" at="1 2"/> <cueBall at="0 -9"/> <ball number="3" at="4 5" aimFirst="true"/>
                           </level>)"}});
    LevelStaticData::get().levels = Levels::Load();
    // The index counts from 0, so 1 picks the second entry, "b", whose budget of 90 becomes its
    // time.
    LevelStaticData::get().selectLevel = 1;
    EXPECT_EQ(LevelStaticData::SelectedLevel().time, 90);

    LevelManager manager;
    const auto timed = manager.LoadLevel();
    EXPECT_EQ(timed->LevelType, 1);
    EXPECT_EQ(timed->LevelCondition, 0);
    EXPECT_EQ(timed->LevelConditionNum, 2);
    EXPECT_EQ(timed->OtheerLevelCondition, 5);
    // With no weights given, each of the four pockets gets weight 1.
    EXPECT_THAT(timed->CollectItemHolePriorityList, ElementsAre(1, 1, 1, 1));
    // Balls keep the order of the file, so index 1 is the cue ball, which carries number 16. The
    // two coordinates of "at" become x and z, and the height is filled in by the loader.
    EXPECT_EQ(timed->Balls.at(1).ColorID, 16);
    EXPECT_EQ(timed->Balls.at(timed->AutoTargetID).pos, engine::Vec3(4, 14.16, 5));

    // A level name set on the manager takes precedence over selectLevel, which still points at
    // "b". File "a" has no <collect>, hence the other LevelCondition.
    manager.LevelName = "a";
    EXPECT_EQ(manager.LoadLevel()->LevelType, 2);
    EXPECT_EQ(manager.LoadLevel()->LevelCondition, 1);
}

TEST_F(LevelFiles, AreRefusedWithTheLineAtFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<cueBall at="9 9"/>)", "a.asset:1: a level has one <cueBall>"},
        {R"(<ball number="2" at="1 5"/>)", "a.asset:2: this ball overlaps another"},
        {R"(<ball number="16" at="9 9"/>)", "a.asset:2: that number is the cue ball's"},
        {R"(<collect total="1" weights="1 1 1 1 1 1 1"/>)", "a.asset:2: more weights than pockets"},
        {R"(<extra condition="combo" cuont="2"/>)", "a.asset:2: <extra> takes no \"cuont\""},
        {R"(<bal/>)", "a.asset:2: a level has no <bal>"},
    };
    for (const auto& [line, message] : cases) {
        supply({{"a.asset", R"(<level number="1" budget="3">)" + kRack + "\n" + line + "</level>"}});
        EXPECT_EQ(fatalMessageOf([] { LevelInfo::Load("a"); }), message);
    }
    // A name cut in the middle of a character.
    supply({{"a.asset", "<level number=\"1\" budget=\"3\" name=\"\xE6\x96\">" + kRack + "</level>"}});
    // The byte E6 opens a three-byte UTF-8 sequence and 96 continues it, but the closing quote
    // stands where the third byte belongs.
    EXPECT_EQ(fatalMessageOf([] { LevelInfo::Load("a"); }), "a.asset:1: \"name\" is not UTF-8 text");
}

// Most values lie just past a limit, so a limit that moves by one shows up here. The limit on
// "count" depends on the condition: 21 for combo, 999 for shotsLeft, 3600 for timeLeft and 99 for
// collect, while noScratch takes no count at all. Likewise "budget" may reach 3600 in a timed
// level but only 999 in the others. The extreme integers check that large values meet the same
// refusal.
TEST_F(LevelFiles, RefuseANumberThatTheGameCannotShowOrCount) {
    // Each on the level's line.
    const std::pair<std::string, const char*> cases[] = {
        {R"(number="10000" budget="3">)", "\"number\" must be at most 9999"},
        {R"(number="1" budget="1000">)", "\"budget\" must be at most 999"},
        {R"(number="1" type="gold" budget="1000">)", "\"budget\" must be at most 999"},
        {R"(number="1" type="time" budget="3601">)", "\"budget\" must be at most 3600"},
        {R"(number="1" budget="3"><extra condition="combo" count="-2147483648"/>)", "\"count\" must be at least 0"},
        {R"(number="1" budget="3"><extra condition="combo" count="22"/>)", "\"count\" must be at most 21"},
        {R"(number="1" budget="3"><extra condition="shotsLeft" count="1000"/>)", "\"count\" must be at most 999"},
        {R"(number="1" budget="3"><extra condition="scratchesUnder" count="-1"/>)", "\"count\" must be at least 0"},
        {R"(number="1" budget="3"><extra condition="timeLeft" count="3601"/>)", "\"count\" must be at most 3600"},
        {R"(number="1" budget="3"><extra condition="collect" count="100"/>)", "\"count\" must be at most 99"},
        {R"(number="1" budget="3"><extra condition="noScratch" count="-1"/>)", "<extra> takes no \"count\""},
        {R"(number="1" budget="3"><collect total="100"/>)", "\"total\" must be at most 99"},
        {R"(number="1" budget="3"><collect total="-1"/>)", "\"total\" must be at least 1"},
        {R"(number="1" budget="3"><collect total="5" atOnce="0"/>)", "\"atOnce\" must be at least 1"},
        {R"(number="1" budget="3"><collect total="5" delay="100"/>)", "\"delay\" must be at most 99"},
        {R"(number="1" budget="3"><collect total="5" weights="1 -1"/>)", "a weight must be 0 to 999"},
        {R"(number="1" budget="3"><collect total="5" weights="2147483647"/>)", "a weight must be 0 to 999"},
        {R"(number="1" budget="3"><autoAim count="0"/>)", "\"count\" must be at least 1"},
        {R"(number="1" budget="3"><autoAim count="2" delay="-5"/>)", "\"delay\" must be at least 0"},
    };
    for (const auto& [start, message] : cases) {
        supply({{"a.asset", fmt::format("<level {}{}</level>", start, kRack)}});
        EXPECT_THAT(fatalMessageOf([] { LevelInfo::Load("a"); }),
                    testing::StartsWith(std::string("a.asset:1: ") + message))
            << start;
    }
}

// Levels::Load reads the list and the files it names, so it can compare the two. The cap on a
// reward applies to the sum for one id, not to single entries: 60000 and 40001 are each allowed,
// but together they give 100001. In the last case the file "a" is found both times, yet its number
// 1 does not match the second place in the list.
TEST_F(LevelFiles, MustAgreeWithTheList) {
    const std::pair<std::string, const char*> cases[] = {
        {R"(<level file="b" reward=""/>)", "there is no level \"b\""},
        {R"(<level file="a" reward="1|5" extra="50"/>)", ":1: \"extra\" is not a list of rewards"},
        {R"(<level file="a" reward="1|-5"/>)", ":1: \"reward\" must give at least 1 of each"},
        {R"(<level file="a" reward="1|5" extra="1|5;1|100001"/>)",
         ":1: \"extra\" gives more than 100000 of 1, which is the most that one reward may give"},
        // Two thousand rewards of a hundred thousand gold would pay two hundred million for one win.
        {R"(<level file="a" reward="1|60000;1|40001"/>)",
         ":1: \"reward\" gives more than 100000 of 1, which is the most that one reward may give"},
        {R"(<level file="a" reward="1|1;1|1;1|1;1|1;1|1;1|1;1|1;1|1;1|1;1|1;1|1"/>)",
         ":1: \"reward\" must be 0 to 10 rewards"},
        {R"(<level file="a" reward=""/><level file="a" reward=""/>)", "this is level 2, but its file says 1"},
    };
    for (const auto& [entries, message] : cases) {
        supply({{"Levels.asset", "<levels>" + entries + "</levels>"},
                {"a.asset", R"(<level number="1" budget="3">)" + kRack + "</level>"}});
        EXPECT_THAT(fatalMessageOf(Levels::Load), HasSubstr(message));
    }
}

struct MatchContext : PlayerFixture {
    LevelStaticData& data = LevelStaticData::get();
};

// The first reset keeps the bonus of 20 because isGuideAD is set, and uses that flag up. The
// second reset, with nothing set in between, therefore clears the bonus. The chosen level survives
// since it is picked before the match starts.
TEST_F(MatchContext, AMatchStartsAfreshButForTheChosenLevelAndAVideoBonusJustEarned) {
    data.selectLevel = 7;
    data.RodNum = 4;
    data.PropertyGuideAD = 20;
    data.isGuideAD = true;
    LevelStaticData::ResetData();
    EXPECT_EQ(data.selectLevel, 7);
    EXPECT_EQ(data.RodNum, 1);
    EXPECT_EQ(data.PropertyGuideAD, 20);
    LevelStaticData::ResetData();
    EXPECT_EQ(data.PropertyGuideAD, 0);
}

// The opponent is drawn at random, so the test collects distinct results over many draws. With
// 2000 draws it expects to meet each cue in the row's '|' list and a number of names two below the
// row count of the name table. A much longer name table would need more draws for this to hold.
TEST_F(MatchContext, TheOpponentComesFromThePlayersRung) {
    user().AILevel = 4;
    std::set<std::string> names, cues;
    for (int draw = 0; draw < 2000; ++draw) {
        LevelStaticData::ResetAIInfo();
        names.insert(data.playerName);
        cues.insert(data.PlayerRodResId);
    }
    EXPECT_EQ(data.AIPer, row<PVPAICSV>(4).probability);
    EXPECT_EQ(data.AIOffest, row<PVPAICSV>(4).deviation);
    EXPECT_EQ(cues.size(), engine::split(row<PVPAICSV>(4).pole, '|').size());
    EXPECT_EQ(std::ssize(names), CSVLoader::GetCSV<NameCSV>().size() - 2);
}

// The three codes use different scales. Code 1 is a fraction on top of a base of 100, so an
// initialPower of 120 would give 0.2; code 2 is what the line has beyond 30; code 3 is the time
// itself. With no cue in use all three are 0. The first comparison allows a small error because
// the fraction is not exact.
TEST_F(MatchContext, BonusesComeFromTheCueInUse) {
    for (const int code : {1, 2, 3}) EXPECT_EQ(LevelStaticData::GetRodProperty(code), 0) << code;
    user().AddEquip(10012);
    user().DressEquip(user().GetEquipData(10012));
    const EquipmentCSV& cue = row<EquipmentCSV>(10012);
    EXPECT_NEAR(100 + 100 * LevelStaticData::GetRodProperty(1), cue.initialPower, 1e-3);
    EXPECT_EQ(30 + LevelStaticData::GetRodProperty(2), cue.initialLine);
    EXPECT_EQ(LevelStaticData::GetRodProperty(3), cue.initialTime);
}

// Id 1 is gold, and its entries are summed wherever they stand: 100 + 50 = 150. The item is the
// first entry with another id, returned as id and count in text form, and later items such as 103
// are passed over.
TEST(Awards, SplitIntoGoldAndTheFirstItem) {
    EXPECT_EQ(LevelStaticData::GetAwardGoldNum("1|100;102|2;1|50"), 150);
    EXPECT_EQ(LevelStaticData::GetAwardGoldNum(""), 0);
    EXPECT_THAT(LevelStaticData::GetAwardItemNum("1|100;102|2;103|1"), ElementsAre("102", "2"));
}

}  // namespace
