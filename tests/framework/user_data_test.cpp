/*
 * Plays the player's data through gains, prices, matches, wear and achievements, and compares both
 * the values in play and the text left in the preferences. Most tests write a save, relaunch and
 * look at what was read, because values that are out of range or unknown to the tables must play
 * in a corrected form while the save keeps them. Where the warnings of loading matter, the launch
 * is split into restart and load, with a log listener added in between. Tests that depend on table
 * contents write their own csv bundle before the relaunch.
 */
#include <fmt/core.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <regex>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/levels/level_static_data.h"
#include "framework/tools/numbers.h"
#include "player_fixture.h"
#include "support/failure.h"

namespace {
using namespace game;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A cue is saved as its number, its wear and whether it is in use, so the starter reads 10001|-1|1
// on a new save.
constexpr int kStarter = UserData::InitEquipId;
// Cues that wear: one of a low grade, and two that share a high one.
constexpr int kCheapCue = 10003;
constexpr int kFineCue = 10008;
constexpr int kOtherFineCue = 10010;

/// The warnings that the running game logs from now on.
struct Warnings {
    Warnings() {
        // The listener holds its own share of the list, so the log can still call it after this
        // struct is gone. The list is already made here, since member initializers run before the
        // constructor's body.
        engine::Log::get().onLine.add([kept = lines](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) kept->emplace_back(line);
        });
    }
    const std::vector<std::string>& all() const { return *lines; }

    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

// Notes what would be shown instead of opening anything, so that tests can check the order and
// number of popups.
struct RecordedPopups : PlayerPopups {
    void openRepair(EquipData& cue, const engine::Action& onClosed) override {
        repairs.push_back(cue.ID);
        // The action is kept rather than run, which lets a test see that play waits until it
        // closes the popup itself.
        closeRepair = onClosed;
    }
    void openNewCue(EquipData& cue) override { newCues.push_back(cue.ID); }
    void openAchievement(int id, bool) override { achievements.push_back(id); }

    std::vector<int> repairs, newCues, achievements;
    engine::Action closeRepair;
};

struct Player : PlayerFixture {
    static RecordedPopups& recordPopups() {
        // The user owns the recorder, so the returned reference is good only as long as this
        // object stays in popups.
        user().popups = std::make_unique<RecordedPopups>();
        return static_cast<RecordedPopups&>(*user().popups);
    }
    // Achievement ids start at kFirstId and the list at 0; at() throws for an id outside the list.
    static int counter(int id) { return user().achievementList.at(id - AchievementCSV::kFirstId); }
    static int stars(int id) { return user().achievementStarList.at(id - AchievementCSV::kFirstId); }

    static void acquireAndWearOut(int id) {
        user().AddEquip(id);
        user().DressEquip(user().GetEquipData(id));
        // Each match takes one from the wear of the cue in use, hence the dressing first. As many
        // matches as the row's energy bring a new cue to 0.
        for (int match = 0; match < row<EquipmentCSV>(id).energy; ++match) user().UseEquip();
    }
};

TEST_F(Player, StartsWithOneLevelTheStarterCueAndAnAvatarThatStays) {
    EXPECT_EQ(user().level, 0);
    EXPECT_EQ(user().AILevel, 1);
    EXPECT_EQ(user().adGiftCount, 5);
    EXPECT_EQ(user().music + user().sound + user().shake, 0);
    EXPECT_EQ(prefs().getString("LevelData"), "0");
    EXPECT_EQ(prefs().getString("equipDatas"), "10001|-1|1");
    EXPECT_THAT(prefs().getInt("myHeadIcon"), testing::AllOf(testing::Ge(1), testing::Le(10)));

    // Gives another icon that is still within 1 to 10: 3 becomes 4, and 10 becomes 1. Were a new
    // avatar drawn at each start, the relaunch would most likely lose it.
    const int another = user().myHeadIcon % 10 + 1;
    prefs().setInt("myHeadIcon", another);
    relaunch();
    EXPECT_EQ(user().myHeadIcon, another);
}

TEST_F(Player, EverythingSurvivesARestart) {
    // The entries are id and count. Item 105 gets 3 and then loses 1, which leaves 2 and counts as
    // one item used. Cue 10003 is given although its count is 0.
    for (const Reward& reward : parseRewards("1|2500;2|7;105|3;101|1;105|-1;10003|0")) {
        user().AddItemNum(reward.id, reward.count, byPlay("the test"));
    }
    user().DressEquip(user().GetEquipData(kCheapCue));
    user().UseEquip();
    user().SetLevelData(0, 0, 3);
    user().SetComboWin(false);
    user().SetAchivementAwardData(1);
    user().SetMyLevel();
    user().SetGuideStatus(1);
    user().SetFirstLevelFull();
    user().SetAdGiftCount();
    user().SetSound(1);
    // The name holds the ; and | that separate entries in other saved values, and must come back
    // unchanged.
    user().myName = "小;明|";
    user().SetMyName();
    // Copied before the relaunch, to have something to compare the reloaded values with.
    const auto counters = user().achievementList;
    const int points = user().achievementPoint;
    relaunch();

    EXPECT_EQ(user().gold, 2500);
    EXPECT_EQ(user().diamond, 7);
    EXPECT_EQ(prefs().getString("itemData"), "105|2;101|1");
    EXPECT_EQ(user().GetItemNum(105), 2);
    EXPECT_EQ(user().CurEquip->ID, kCheapCue);
    EXPECT_EQ(user().CurEquip->Energy, row<EquipmentCSV>(kCheapCue).energy - 1);
    EXPECT_EQ(user().level, 1);
    EXPECT_EQ(user().achievementList, counters);
    EXPECT_EQ(counter(AchievementId::kItemsUsed), 1);
    EXPECT_EQ(counter(AchievementId::kWinStreak), 1);
    EXPECT_GT(points, 0);
    EXPECT_EQ(user().achievementPoint, points);
    EXPECT_EQ(user().achievementAwardList.at(1), 1);
    EXPECT_THAT(std::vector({user().guideStatus.at(0), user().guideStatus.at(1)}), ElementsAre(0, 1));
    EXPECT_THAT(std::vector({user().comboWin, user().myAchiveLevel, user().firstLevelFull, user().sound}),
                testing::Each(1));
    // One gift was taken from the 5 that a new player has.
    EXPECT_EQ(user().adGiftCount, 4);
    EXPECT_EQ(user().myName, "小;明|");
}

TEST_F(Player, TheWalletsOnePathKeepsEveryCountWholeFrom0ToItsCapAndARewardNeverTakes) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN(), kInfinity = HUGE_VAL;
    constexpr int kCap = KV::kMostOfACount;
    // A change is made whole or refused whole, never cut to fit: 11 more at 10 below the cap
    // leaves the gold where it was. The sign must suit the cause, so kGives refuses a negative
    // amount and kTakes a positive one; kEither lets the 64-bit extremes fail on their size alone.
    // A double passes if it is whole, as 1e3 does and 0.5 does not.
    const struct {
        const char* what;
        int before;
        Amount change;
        Cause::Way way;
        /// The gold after it; before is the change refused.
        int after;
    } cases[] = {
        {"a reward", 5000, 1500, Cause::kGives, 6500},
        {"a price", 5000, -5000, Cause::kTakes, 0},
        {"a reward that reaches the cap", kCap - 10, 10, Cause::kGives, kCap},
        {"NaN", 5000, kNaN, Cause::kGives, 5000},
        {"an infinity", 5000, kInfinity, Cause::kGives, 5000},
        {"a negative infinity", 5000, -kInfinity, Cause::kTakes, 5000},
        {"a fraction", 5000, 0.5, Cause::kGives, 5000},
        {"a whole number that a double holds", 5000, 1e3, Cause::kGives, 6000},
        {"more than 64 bits", 5000, std::numeric_limits<std::uint64_t>::max(), Cause::kGives, 5000},
        {"the most of 64 bits", 5000, std::numeric_limits<std::int64_t>::max(), Cause::kEither, 5000},
        {"the least of 64 bits", 5000, std::numeric_limits<std::int64_t>::min(), Cause::kEither, 5000},
        {"a sum that 32 bits would wrap", kCap, kCap, Cause::kGives, kCap},
        {"past the cap", kCap - 10, 11, Cause::kGives, kCap - 10},
        {"below 0", 5000, -5001, Cause::kTakes, 5000},
        {"a reward that takes", 5000, -1'000'000, Cause::kGives, 5000},
        {"a price that gives", 5000, 10, Cause::kTakes, 5000},
    };
    for (const auto& c : cases) {
        prefs().removeAll();
        prefs().setInt("gold", c.before);
        relaunch();
        // Listening starts after the relaunch, so the list holds what the change itself logs and
        // nothing from loading.
        Warnings warnings;
        // The returned value must agree with the effect: true exactly when the gold has changed.
        EXPECT_EQ(user().AddGold(c.change, {c.way, "coinLevel.csv, row 1"}), c.after != c.before) << c.what;
        EXPECT_EQ(user().gold, c.after) << c.what;
        frame();
        EXPECT_EQ(prefs().getInt("gold"), c.after) << c.what;
        if (c.after == c.before) {
            // A refusal logs one warning, which names the cause that was passed in, so that a
            // wrong table row can be found from the log.
            EXPECT_THAT(warnings.all(), ElementsAre(testing::HasSubstr("coinLevel.csv, row 1 asks to change gold by")))
                << c.what;
        }
    }
    // The other counts take the same path.
    EXPECT_FALSE(user().AddDiamond(-1, priceFrom("shopCoin.csv, row 1")));
    EXPECT_FALSE(user().AddItemNum(ItemId::kGlove, -1, rewardFrom("randomReward.csv, row 2")));
    EXPECT_FALSE(user().AddItemNum(ItemId::kGlove, kNaN, rewardFrom("randomReward.csv, row 2")));
    EXPECT_EQ(user().GetItemNum(ItemId::kGlove), 0);
    EXPECT_TRUE(user().AddItemNum(ItemId::kGlove, kCap, rewardFrom("a test")));
    // One more at the cap is refused, and the count stays at the cap.
    EXPECT_FALSE(user().AddItemNum(ItemId::kGlove, 1, rewardFrom("a test")));
    EXPECT_EQ(user().GetItemNum(ItemId::kGlove), kCap);
}

TEST_F(Player, AnExchangeMakesAllItsChangesOrNone) {
    constexpr int kCap = KV::kMostOfACount;
    using Change = UserData::Change;
    // Id 1 is gold and 2 is diamonds; item 103 starts one below its cap and the gold at 100. In
    // the case with two rewards of 103, each would fit alone, but together they reach kCap + 1, so
    // the five diamonds must not arrive either. Changes to one id therefore have to be added up
    // before anything is given.
    const struct {
        const char* what;
        std::vector<Change> changes;
        bool made;
    } cases[] = {
        {"a price and what it buys", {{1, -100, priceFrom("a test")}, {103, 1, rewardFrom("a test")}}, true},
        {"what it buys past the cap", {{1, -100, priceFrom("a test")}, {103, 2, rewardFrom("a test")}}, false},
        {"a price past the purse", {{1, -101, priceFrom("a test")}, {103, 1, rewardFrom("a test")}}, false},
        {"two rewards of one thing that pass the cap together",
         {{2, 5, rewardFrom("a test")}, {103, 1, rewardFrom("a test")}, {103, 1, rewardFrom("a test")}},
         false},
        {"a cue, whatever is owned", {{1, -100, priceFrom("a test")}, {kCheapCue, 1, rewardFrom("a test")}}, true},
    };
    for (const auto& c : cases) {
        prefs().removeAll();
        prefs().setInt("gold", 100);
        prefs().setString("itemData", fmt::format("103|{}", kCap - 1));
        relaunch();
        EXPECT_EQ(user().Exchange(c.changes), c.made) << c.what;
        EXPECT_EQ(user().gold, c.made ? 0 : 100) << c.what;
        // In the last case the gold is spent but the second change is a cue, so item 103 stays at
        // kCap - 1.
        EXPECT_EQ(user().GetItemNum(103), c.made && c.changes[1].id == 103 ? kCap : kCap - 1) << c.what;
        EXPECT_EQ(user().diamond, 0) << c.what;
    }
}

TEST_F(Player, ASavedNameThatIsNotUtf8IsShownWithItsBadBytesReplacedAndKeptUntilChanged) {
    // The last two bytes begin a three-byte character whose third byte is missing; the two
    // together are shown as one U+FFFD.
    const std::string cut = "追风\xE5\xB0";
    prefs().setString("myName", cut);
    frame();
    restart();
    // Created between restart and load, because the warning is logged while the save is being
    // read.
    const Warnings warnings;
    load();
    EXPECT_EQ(user().myName, "追风\uFFFD");
    EXPECT_THAT(warnings.all(), ElementsAre(HasSubstr(R"(The saved "myName" is not UTF-8 text)")));
    relaunch();
    // Two starts have read the name and the save still has the original bytes; the replaced text
    // must not be written back until the player changes the name.
    EXPECT_EQ(prefs().getString("myName"), cut);
    user().myName = "小明";
    user().SetMyName();
    relaunch();
    EXPECT_EQ(user().myName, "小明");
}

TEST_F(Player, ASavedCountOutOfItsRangeIsReadAsTheNearestEnd) {
    prefs().setInt("gold", -2147478648);
    prefs().setInt("diamond", INT_MAX);
    prefs().setString("itemData", "102|-5;103|7");
    relaunch();
    EXPECT_EQ(user().gold, 0);
    EXPECT_EQ(user().diamond, KV::kMostOfACount);
    EXPECT_EQ(user().GetItemNum(ItemId::kGlove), 0);
    EXPECT_EQ(user().GetItemNum(ItemId::kPower), 7);
    // The sum starts from the corrected 0, not from the negative number in the save, so 100 more
    // gives 100.
    EXPECT_TRUE(user().AddGold(100, rewardFrom("a test")));
    EXPECT_EQ(user().gold, 100);
}

TEST_F(Player, TakingMoreGoodsThanThereAreTakesNothing) {
    constexpr int kOther = 101;
    // The numbers are what is owned, the change, what is left and how many count as used. INT_MIN
    // is there because its positive counterpart does not fit an int, so negating it would
    // overflow. An item that was not owned must not gain an entry in the save.
    const struct {
        const char* what;
        int owned, added, left, used;
        const char* saved;
        bool logged;
    } cases[] = {
        {"some of them", 3, -2, 1, 2, "101|4;102|1", false},
        {"more than there are", 3, -5, 3, 0, "101|4;102|3", true},
        {"the most there can be", 2, INT_MIN, 2, 0, "101|4;102|2", true},
        {"from none", 0, -1, 0, 0, "101|4", true},
    };
    // Declared outside the loop because the listeners keep a reference to it.
    int warnings = 0;
    for (const auto& c : cases) {
        prefs().removeAll();
        relaunch();
        engine::Log::get().onLine.add(
            [&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
        user().AddItemNum(kOther, 4, rewardFrom("a test"));
        if (c.owned > 0) user().AddItemNum(ItemId::kGlove, c.owned, rewardFrom("a test"));
        // Drops whatever the relaunch and the gifts above have logged, leaving the one change to
        // be counted.
        warnings = 0;
        user().AddItemNum(ItemId::kGlove, c.added, priceFrom("a use in a match"));
        EXPECT_EQ(warnings, int(c.logged)) << c.what;
        EXPECT_EQ(user().GetItemNum(ItemId::kGlove), c.left) << c.what;
        EXPECT_EQ(user().GetItemNum(kOther), 4) << c.what;
        EXPECT_EQ(counter(AchievementId::kItemsUsed), c.used) << c.what;
        EXPECT_EQ(prefs().getString("itemData"), c.saved) << c.what;
    }
}

TEST_F(Player, ASavedValueThatDoesNotParseStopsTheGameWithNothingWritten) {
    // The last three are read later, by the day test and the shop, but refused at the start all the same.
    const std::pair<std::string, const char*> cases[] = {
        {"gold", "much"},
        {"LevelData", "3|2;;0"},
        {"itemData", "101"},
        {"achievement", "1|x"},
        {"achievementStar", "1||"},
        {"achievementAward", "yes"},
        {"guideStatus", "1;0"},
        {"equipDatas", "10001|x|1"},
        {"Game_lastDay", "yesterday"},
        {"watchAD_10008", "three"},
        {"Game_resetDays", "2025-07-01|2025-7-2"},
    };
    for (const auto& [key, value] : cases) {
        prefs().removeAll();
        prefs().setString(key, value);
        // The key is looked for in its quotes, so the message must name the very value that is at
        // fault.
        EXPECT_THAT(fatalMessageOf([&] { relaunch(); }), testing::HasSubstr('"' + key + '"')) << value;
        // The bad value must be all there is: neither a repair of it nor defaults for other keys
        // may be written before the game stops.
        EXPECT_THAT(prefs().all(), ElementsAre(std::pair(key, engine::Prefs::Value(value))));
    }
}

TEST_F(Player, ARowNumberBeyondItsTablePlaysAsTheNearestWithAWarningAndStaysStoredThroughPlay) {
    // Every level of the chapters won, each with three stars.
    std::vector<std::string> chapters;
    int levels = 0;
    for (const ChapterCSV& chapter : CSVLoader::GetCSV<ChapterCSV>()) {
        // A chapter is saved as its levels' stars joined by bars, so three won levels would read
        // 3|3|3; chapters are joined by semicolons.
        chapters.push_back(KV::formatNumbers(std::vector(chapter.chapterNumber, 3)));
        levels += chapter.chapterNumber;
    }
    const std::string allWon = engine::join(chapters, ";");
    const int rungs = CSVLoader::GetCSV<PVPAICSV>().size();
    const int titles = CSVLoader::GetCSV<DesignationCSV>().size();

    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in the table.
    const auto rung = [] { return user().AILevel; };
    const auto title = [] { return user().myAchiveLevel; };
    const auto newestLevel = [] { return user().level; };
    // The corrected values follow from the tables. With 10 rungs, a saved 11 plays as 10 and a
    // saved 0 as 1. With 8 titles, a saved 8 plays as 7, since they count from 0. A 21st star in a
    // chapter of 20 is left out, so the newest level is the first of chapter 2, number 20.
    const struct {
        const char* key;
        engine::Prefs::Value stored;
        int (*read)();
        int expected;
        /// A part of the one warning, or none.
        const char* warning;
    } cases[] = {
        {"AILevel", 0, rung, 1, R"(The saved "AILevel" is 0)"},
        {"AILevel", rungs + 1, rung, rungs, "the rung 11, past the 10 of PVPAI.csv"},
        {"AILevel", rungs, rung, rungs, nullptr},
        {"myLevel", titles, title, titles - 1, "8 titles claimed, where designation.csv has 8"},
        {"myLevel", -1, title, 0, R"(The saved "myLevel" is -1)"},
        {"myLevel", titles - 1, title, titles - 1, nullptr},
        {"LevelData", allWon + ";2|0", newestLevel, levels - 1, "chapter 4 on, past the 3 of chapter.csv"},
        {"LevelData", chapters[0] + "|3;0", newestLevel, row<ChapterCSV>(1).chapterNumber,
         "level 21 on of chapter 1, past its 20"},
        {"LevelData", allWon, newestLevel, levels - 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << testing::PrintToString(c.stored));
        prefs().removeAll();
        prefs().set(c.key, c.stored);
        frame();
        restart();
        std::vector<std::string> warnings;
        engine::Log::get().onLine.add([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        load();
        EXPECT_EQ(c.read(), c.expected);
        if (c.warning) {
            EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr(c.warning)));
        } else {
            EXPECT_THAT(warnings, IsEmpty());
        }
        relaunch();
        // By now the save has been read twice, and still holds the stored value rather than the
        // corrected one.
        EXPECT_EQ(prefs().all().at(c.key), c.stored) << "kept until the game writes it";
    }

    // Play writes what it changes, and keeps what the tables lack where it was.
    prefs().removeAll();
    for (const auto& [key, value] : {std::pair<const char*, engine::Prefs::Value>("AILevel", rungs + 3),
                                     {"myLevel", titles},
                                     {"LevelData", allWon + ";2|0"}})
        prefs().set(key, value);
    relaunch();
    user().SetPVPWinCount();
    user().SetMyLevel();
    // Two stars replace the three saved for the first level, so a later result overwrites a better
    // one. The rest of the text stays, with the fourth chapter that the table lacks.
    user().SetLevelData(0, 0, 2);
    EXPECT_EQ(prefs().getInt("AILevel"), rungs + 3) << "a win at the top does not move it";
    EXPECT_EQ(prefs().getInt("AIWinCount"), 1);
    EXPECT_EQ(prefs().getInt("myLevel"), titles);
    EXPECT_EQ(prefs().getString("LevelData"), "2" + allWon.substr(1) + ";2|0");
    user().SetPVPLostCount();
    // The loss counts from the saved rung, not from the one played: 13 becomes 12 in the save,
    // while play stays on 10.
    EXPECT_EQ(prefs().getInt("AILevel"), rungs + 2) << "a loss takes a rung from the saved one";
    EXPECT_EQ(user().AILevel, rungs);
}

TEST_F(Player, SavedCuesAlwaysLoadWithTheStarterAndExactlyOneInUse) {
    // A mark other than 1 means not in use, so the 2 becomes 0 and the starter takes over. In the
    // last case the entry with two fields, the empty one and the second 10003 are dropped, and of
    // the two cues marked as in use the later one keeps the mark.
    const std::pair<const char*, const char*> cases[] = {
        {"10003|4|1", "10003|4|1;10001|-1|0"},
        {"10003|4|2", "10003|4|0;10001|-1|1"},
        {"10001|-1|1;10002|5;;10003|4|1;10003|9|0", "10001|-1|0;10003|4|1"},
    };
    for (const auto& [saved, loaded] : cases) {
        prefs().setString("equipDatas", saved);
        relaunch();
        // Here the start itself writes the cleaned list back, with the starter added where it was
        // missing.
        EXPECT_EQ(prefs().getString("equipDatas"), loaded);
        EXPECT_TRUE(user().CurEquip->IsEquip);
    }
}

TEST_F(Player, WhatTheContentLacksStaysInTheSaveAsItIsAndIsLeftOutOfPlay) {
    // Two cues of other content, the first of them in use; an item, achievements and a chapter of other content.
    const std::string cues = "10001|-1|0;10003|5|0;19999|7|1;19998|3|0";
    const std::string counters = "1|2|3|4|5|6|7|8|9|10|11|12|13|14";
    prefs().setString("equipDatas", cues);
    prefs().setString("itemData", "102|2;107|4");
    prefs().setString("achievement", counters);
    prefs().setString("LevelData", "3|0;0;0;2|2");
    frame();
    restart();
    const Warnings warnings;
    load();

    // One warning covers all that was left out, so the parts are looked for in a single line.
    EXPECT_THAT(warnings.all(), ElementsAre(AllOf(HasSubstr("the items 107"), HasSubstr("the cues 19999, 19998"),
                                                  HasSubstr(R"(entry 13 on of "achievement", past the 12)"),
                                                  HasSubstr("chapter 4 on, past the 3 of chapter.csv"))));
    std::vector<int> owned;
    for (const auto& cue : user().Equips) owned.push_back(cue->ID);
    EXPECT_THAT(owned, ElementsAre(kStarter, kCheapCue)) << "shown and counted are only the cues of the tables";
    EXPECT_EQ(user().CurEquip->ID, kStarter) << "the starter plays for the cue in use";
    EXPECT_EQ(user().level, 1) << "the first level not yet won, of the chapters there are";
    EXPECT_EQ(user().achievementList.size(), 12u);

    // Play saves all that it changes, and leaves the rest as it was.
    user().UseEquip();
    user().SetAchivementData(AchievementId::kCuesAcquired, 1);
    user().SetLevelData(0, 1, 3);
    frame();
    EXPECT_EQ(prefs().getString("equipDatas"), cues);
    EXPECT_EQ(prefs().getString("itemData"), "102|2;107|4");
    // The first counter goes from 1 to 2, and the thirteenth and fourteenth stay behind the twelve
    // that the game knows.
    EXPECT_EQ(prefs().getString("achievement"), "2" + counters.substr(1));
    // Winning the second level also opens the third, which is saved as a new 0; the fourth chapter
    // stays as it was.
    EXPECT_EQ(prefs().getString("LevelData"), "3|3|0;0;0;2|2");

    // Content that has the cue again plays it, in use as it was saved.
    engine::Bundle::Files tables = shippedFiles("csv.bundle");
    // The cue gets a row in each of the item, equipment and shop tables. With them, the saved mark
    // and the wear of 7 apply again.
    tables["item.csv"] += "19999,,3,0,,\n";
    tables["equipment.csv"] += "19999,,2,,3,120,40,40,5,20,300,stick3\n";
    tables["shopEquipment.csv"] += "19999,,3,100,0,0\n";
    writeBundle("Android/csv.bundle", tables);
    relaunch();
    EXPECT_EQ(user().CurEquip->ID, 19999);
    EXPECT_EQ(user().CurEquip->Energy, 7);

    // Taking up another cue is the player's choice, which the save keeps.
    writeBundle("Android/csv.bundle", shippedFiles("csv.bundle"));
    relaunch();
    user().DressEquip(user().GetEquipData(kCheapCue));
    frame();
    // The mark moves to 10003, but the two cues that the tables lack again keep their places and
    // their wear.
    EXPECT_EQ(prefs().getString("equipDatas"), "10001|-1|0;10003|5|1;19999|7|0;19998|3|0");
}

TEST_F(Player, WinsUnlockEveryLevelOnceAndReplaysNone) {
    const auto win = [](int chapter, int level, int starsWon) {
        user().SetLevelData(chapter, level, starsWon);
        user().AddLevel();
    };
    int levels = 0;
    for (const ChapterCSV& chapter : CSVLoader::GetCSV<ChapterCSV>()) {
        for (int i = 0; i < chapter.chapterNumber; ++i) {
            // The level in play is compared with the number of levels won so far, and the count
            // then moves on by one.
            ASSERT_EQ(user().level, levels++);
            win(chapter.ID - 1, i, 3);
            // The replay with two stars must open nothing, and it replaces the three stars. That
            // is why the star counter ends at 2 * levels.
            win(chapter.ID - 1, i, 2);
        }
    }
    // After the last win there is no further level to open, so the newest stays the last one, and
    // one unlock fewer than there are levels is counted.
    EXPECT_EQ(user().level, levels - 1);
    EXPECT_EQ(counter(AchievementId::kLevelsUnlocked), levels - 1);
    EXPECT_EQ(counter(AchievementId::kStars), 2 * levels);

    const auto before = user().LevelData;
    relaunch();
    EXPECT_EQ(user().LevelData, before);
}

/// The stars as saved, read against chapters of other sizes: every level after a won one is open to its chapter's end,
/// a chapter won whole opens the next, and a win saves what it opens and nothing else that the reading changed.
TEST_F(Player, SavedStarsAreReadAgainstTheChaptersInUseAndOnlyAWinRewritesThem) {
    const auto won = [](int levels) { return KV::formatNumbers(std::vector(levels, 3)); };
    // The reading fits the chapters in use, while a win edits the text as saved. With 14 wins
    // saved for a chapter that now has 10 levels, the reading shows 10 and opens chapter 2; the
    // win adds 2|0 there and leaves all 14 stars in place. Stars above three are likewise shown as
    // 3 and stay saved as 5.
    const struct {
        const char* what;
        std::vector<int> chapters;
        std::string saved;
        /// The reading, and the level to play next, both from 0.
        std::string open;
        // With every level won it is the last level there is: {1, 19} for two chapters of 20.
        LevelPlace next;
        /// What a win of the next level with two stars saves.
        std::string afterAWin;
    } cases[] = {
        {"a new player", {20, 20, 20}, "0", "0", {0, 0}, "2|0"},
        {"a chapter won, with nothing after it", {20, 20, 20}, won(20), won(20) + ";0", {1, 0}, won(20) + ";2|0"},
        {"a chapter that grew", {30, 20, 10}, won(20) + ";0", won(20) + "|0;0", {0, 20}, won(20) + "|2|0;0"},
        {"a chapter that shrank", {10, 20, 30}, won(14) + "|0", won(10) + ";0", {1, 0}, won(14) + "|0;2|0"},
        {"a chapter that came",
         {20, 20, 20, 10},
         won(20) + ";" + won(20) + ";" + won(20),
         won(20) + ";" + won(20) + ";" + won(20) + ";0",
         {3, 0},
         won(20) + ";" + won(20) + ";" + won(20) + ";2|0"},
        {"a chapter that went, with every level won",
         {20, 20},
         won(20) + ";" + won(20) + ";3|0",
         won(20) + ";" + won(20),
         {1, 19},
         won(20) + ";" + won(19) + "|2;3|0"},
        {"stars past three, which stay saved", {20, 20, 20}, "5|0", "3|0", {0, 1}, "5|2|0"},
        {"a level not won between won ones", {20, 20, 20}, "3|0|3", "3|0|3|0", {0, 1}, "3|2|3|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two heading rows come first, one of titles and one of field names; the chapters below
        // are numbered from 1.
        std::string table = "章节,名称,关卡数\nID,chapterName,chapterNumber\n";
        for (size_t i = 0; i < c.chapters.size(); ++i)
            table += fmt::format("{},第{}章,{}\n", i + 1, i + 1, c.chapters[i]);
        engine::Bundle::Files tables = shippedFiles("csv.bundle");
        tables["chapter.csv"] = table;
        prefs().removeAll();
        // The tables and the save must both be in place before the relaunch, since the save is
        // read against the tables while loading.
        writeBundle("Android/csv.bundle", tables);
        prefs().setString("LevelData", c.saved);
        relaunch();

        std::vector<std::string> open;
        for (const auto& stars : user().LevelData) open.push_back(KV::formatNumbers(stars));
        EXPECT_EQ(engine::join(open, ";"), c.open);
        EXPECT_EQ(user().nextLevel(), c.next);
        // The single number runs on across chapters: with 20 levels in the first, {1, 0} is level
        // 20.
        EXPECT_EQ(user().level, c.next.index());
        EXPECT_EQ(prefs().getString("LevelData"), c.saved) << "a start writes nothing";

        user().SetLevelData(c.next.chapter, c.next.inChapter, 2);
        EXPECT_EQ(prefs().getString("LevelData"), c.afterAWin);
    }
}

/// A cue's wear as saved, read against rows that give it another limit or none: it plays as the nearest that the row
/// allows, and a match of wear takes one from the wear as saved.
TEST_F(Player, ASavedWearPlaysWithinItsRowAndWearsFromWhereItWasSaved) {
    // A saved 7 under a limit of 2 plays as 2. After a match the save has 6, which still plays as
    // 2, so the cue does not seem to wear until the saved number falls below the limit. A cue
    // saved as not wearing begins at the full 25 once its row has a limit.
    const struct {
        const char* what;
        int limit, saved;
        int inPlay, savedAfterAMatch, inPlayAfterAMatch;
    } cases[] = {
        {"within the limit", 25, 7, 7, 6, 6},
        {"past a lower limit", 2, 7, 2, 6, 2},
        {"on a row that never wears", 0, 7, EquipData::kNeverWears, 7, EquipData::kNeverWears},
        {"saved by a row that never wore", 25, EquipData::kNeverWears, 25, 24, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Bundle::Files tables = shippedFiles("csv.bundle");
        const std::string row = fmt::format("10008,紫电惊雷,2,,4,125,65,60,12,{},700,stick8", c.limit);
        // Replaces the cue's whole row up to the line's end, with the limit as the one number that
        // varies between cases.
        tables["equipment.csv"] = std::regex_replace(tables.at("equipment.csv"), std::regex("10008,[^\n]*"), row);
        // The third field of the shop row goes from 3 to 2 for the cue without a limit, and $1
        // puts the second field back. The leading line break ties the match to the start of a row.
        tables["shopEquipment.csv"] =
            std::regex_replace(tables.at("shopEquipment.csv"), std::regex("\n10008,([^,]*),3,"),
                               c.limit == 0 ? "\n10008,$1,2," : "\n10008,$1,3,");
        prefs().removeAll();
        writeBundle("Android/csv.bundle", tables);
        prefs().setString("equipDatas", fmt::format("10001|-1|0;10008|{}|1", c.saved));
        relaunch();
        EXPECT_EQ(user().CurEquip->ID, kFineCue);
        EXPECT_EQ(user().CurEquip->Energy, c.inPlay);
        // Reading the save against the new limit has not written to it.
        EXPECT_EQ(prefs().getString("equipDatas"), fmt::format("10001|-1|0;10008|{}|1", c.saved));
        user().UseEquip();
        EXPECT_EQ(user().CurEquip->Energy, c.inPlayAfterAMatch);
        frame();
        EXPECT_EQ(prefs().getString("equipDatas"), fmt::format("10001|-1|0;10008|{}|1", c.savedAfterAMatch));
    }

    // One that a row left broken while it was in use: the starter plays for it until it is repaired.
    prefs().removeAll();
    writeBundle("Android/csv.bundle", shippedFiles("csv.bundle"));
    prefs().setString("equipDatas", "10001|-1|0;10008|0|1");
    relaunch();
    EXPECT_EQ(user().CurEquip->ID, kStarter);
    EXPECT_EQ(prefs().getString("equipDatas"), "10001|-1|0;10008|0|1");
    user().RepairEquip(user().GetEquipData(kFineCue));
    // Repairing is enough to bring the cue back without dressing it, because the save has kept its
    // mark all the while.
    EXPECT_EQ(user().CurEquip->ID, kFineCue);
    frame();
    EXPECT_EQ(prefs().getString("equipDatas"), "10001|-1|0;10008|25|1");
}

TEST_F(Player, ClimbsTheLadderByWinsInARowAndStaysOnIt) {
    // A loss on the lowest rung must not take the player below it: the first check in the loop
    // still expects the first rung.
    user().SetPVPLostCount();
    const auto ladder = CSVLoader::GetCSV<PVPAICSV>();  // A copy, to outlast the relaunches.
    for (const PVPAICSV& rung : ladder) {
        for (int win = 0; win < rung.win; ++win) {
            // Checked before each win, so the rung may change only with the last of the wins that
            // it asks for.
            ASSERT_EQ(user().AILevel, rung.ID);
            user().SetPVPWinCount();
        }
    }
    relaunch();
    EXPECT_EQ(user().AILevel, ladder.size());
    // The ladder is indexed by rung number, which starts at 1, so size() is the top rung and not
    // one past the end. The wins stay counted there, as there is no higher rung.
    EXPECT_EQ(user().AIWinCount, ladder[ladder.size()].win);

    user().SetPVPLostCount();
    relaunch();
    EXPECT_EQ(user().AILevel, ladder.size() - 1);
    // A loss takes one rung and also clears the wins in a row.
    EXPECT_EQ(user().AIWinCount, 0);
}

TEST_F(Player, AWornOutCueGivesWayToTheStarterUntilItIsRepaired) {
    acquireAndWearOut(kCheapCue);
    EquipData& cue = user().GetEquipData(kCheapCue);
    // The worn-out cue has already given way to the starter, so this match must not take its wear
    // below 0.
    user().UseEquip();
    EXPECT_FALSE(user().DressEquip(cue));
    EXPECT_EQ(prefs().getString("equipDatas"), "10001|-1|1;10003|0|0");

    user().RepairEquip(cue);
    user().RepairEquip(*user().InitEquip);
    // The repaired cue is taken up as the better one; the same call with the starter must not
    // replace it again.
    user().NeedDressBetter(cue);
    user().NeedDressBetter(*user().InitEquip);
    EXPECT_EQ(user().GetCurrentRod(), cue.Config.resources);
    EXPECT_EQ(cue.Energy, cue.Config.energy);
    // Repairing the starter leaves it as a cue that does not wear, instead of giving it a number.
    EXPECT_EQ(user().GetEquipData(kStarter).Energy, EquipData::kNeverWears);
}

TEST_F(Player, TheGateOffersTheFirstOfTheBestBrokenCuesAndWaitsForThePopup) {
    RecordedPopups& popups = recordPopups();
    int started = 0;
    // No cue is broken yet, so the action runs at once and without a popup.
    user().CheckEquipBeforeEnterLevel([&] { ++started; });
    EXPECT_EQ(started, 1);

    // The two fine cues share the higher grade, and the one acquired first is offered: 10010,
    // although 10008 has the lower number. The cheap cue was broken before both and is passed over
    // for its grade.
    for (const int id : {kCheapCue, kOtherFineCue, kFineCue}) acquireAndWearOut(id);
    user().CheckEquipBeforeEnterLevel([&] { ++started; });
    EXPECT_THAT(popups.repairs, ElementsAre(kOtherFineCue));
    EXPECT_EQ(started, 1);
    // Closing the popup starts the level even though nothing was repaired.
    popups.closeRepair();
    EXPECT_EQ(started, 2);
}

TEST_F(Player, ACuePricedInVideosComesOnceWithTheLastVideo) {
    const auto watch = [] {
        EventManager::GetInstance().DispatchEvent(EventSet::AD_EQUIP_SEETIME, std::to_string(kFineCue));
    };
    // Counting from 1 stops one video short of the price. The relaunch then shows that the videos
    // watched so far are saved and do not yet bring the cue.
    for (int video = 1; video < row<ShopEquipCSV>(kFineCue).ADPrice; ++video) watch();
    relaunch();
    EXPECT_FALSE(user().FindEquip(kFineCue));

    RecordedPopups& popups = recordPopups();
    watch();
    EXPECT_TRUE(user().FindEquip(kFineCue));
    // A video beyond the price must bring neither a second popup nor a second count of the cue.
    watch();
    EXPECT_THAT(popups.newCues, ElementsAre(kFineCue));
    EXPECT_EQ(counter(AchievementId::kCuesAcquired), 1);
}

TEST_F(Player, ANewStarBringsItsPointsAndIsAnnouncedOnce) {
    RecordedPopups& popups = recordPopups();
    const auto& earning = row<AchievementCSV>(AchievementId::kGoldEarned);
    user().AddGold(earning.value1 - 1, rewardFrom("a test"));
    // Spending does not count as earning: the total stays one short of the first star, so no popup
    // may open yet.
    user().AddGold(-1, priceFrom("a test"));
    EXPECT_THAT(popups.achievements, IsEmpty());
    user().AddGold(1, rewardFrom("a test"));
    // The total is now past the threshold, and the star already announced must not be announced
    // again.
    user().AddGold(1, rewardFrom("a test"));
    EXPECT_THAT(popups.achievements, ElementsAre(earning.ID));

    // This one gain passes both remaining thresholds, so the points of all three stars must have
    // been added, not just those of the last.
    user().AddGold(earning.value3, rewardFrom("a test"));
    EXPECT_EQ(stars(earning.ID), 3);
    EXPECT_EQ(user().achievementPoint, earning.integral1 + earning.integral2 + earning.integral3);
}

TEST_F(Player, AStarWonInAMatchWaitsForTheResultAndALostOneIsNotAnnounced) {
    RecordedPopups& popups = recordPopups();
    const auto& collecting = row<AchievementCSV>(AchievementId::kStars);
    // The third argument sets the count outright instead of adding to it, which is how the calls
    // below can lower it again.
    user().SetAchivementData(collecting.ID, 0, collecting.value2);
    // The achievement is held here for the match result, and no popup opens for it.
    EXPECT_EQ(LevelStaticData::get().GetAchievementID, collecting.ID);

    // Clears the held achievement, so that a 0 at the end shows that the lowered counts have
    // announced nothing.
    LevelStaticData::ResetData();
    user().SetAchivementData(collecting.ID, 0, collecting.value2 - 1);
    user().SetAchivementData(collecting.ID, 0, collecting.value1 - 1);
    EXPECT_EQ(stars(collecting.ID), 1);
    EXPECT_EQ(LevelStaticData::get().GetAchievementID, 0);
    EXPECT_THAT(popups.achievements, IsEmpty());
}

}  // namespace
