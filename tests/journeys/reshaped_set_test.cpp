// A downloaded set that keeps every row that the save names but changes its shape: more chapters, longer or shorter
// ones, another wear for a cue, a shorter ladder, higher thresholds, an item's id given to a cue. Each installs, and
// each leaves the save playable on it; when the release's content comes back, the save is whole again.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <regex>

#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "framework/resources/res_manager.h"
#include "framework/screen/layer_manager.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/numbers.h"
#include "journeys/level_journey.h"
#include "journeys/update_journey.h"

using namespace engine;
using namespace KV::Scripts::module::Game;

namespace {

using Set = std::map<std::string, Bundle::Files>;

constexpr int kShippedChapters = 3;
constexpr int kLevelsOnPage = 10;
constexpr int kWearingCue = 10006;

/// `levels` levels won with three stars, and then these entries.
std::string won(int levels, const std::string& then = "") {
    std::vector<std::string> stars(levels, "3");
    if (!then.empty()) stars.push_back(then);
    return join(stars, "|");
}

/// The release's tables with some of them in place of its own.
Bundle::Files tablesWith(const std::map<std::string, std::string>& tables) {
    Bundle::Files files = shippedFiles("csv.bundle");
    for (const auto& [name, text] : tables) files[name] = text;
    return files;
}

/// The release's table with its row of this id in place of its own.
std::string withRow(const std::string& table, const std::string& row) {
    std::vector<std::string> lines = split(shippedFiles("csv.bundle").at(table), '\n');
    const std::string id = row.substr(0, row.find(',') + 1);
    const auto line = std::ranges::find_if(lines, [&](const std::string& each) { return each.starts_with(id); });
    EXPECT_NE(line, lines.end()) << table << " has no row " << id;
    if (line != lines.end()) *line = row;
    return join(lines, "\n");
}

/// Chapters of these sizes. Past the tutorial's levels, which are the release's, each level is won in one stroke: one
/// ball, beside the top side pocket. A chapter past the release's has the release's first pictures on the map.
Set chaptersOf(const std::vector<int>& sizes) {
    constexpr int kTutorialLevels = 4;
    std::string chapters = "章节,名称,关卡数\nID,chapterName,chapterNumber\n";
    const Bundle::Files shipped = shippedFiles("level.bundle");
    Bundle::Files levels, pictures = shippedFiles("levelui_res.bundle");
    std::string list = "<levels>";
    int number = 0;
    for (size_t chapter = 1; chapter <= sizes.size(); ++chapter) {
        chapters += fmt::format("{},第{}章,{}\n", chapter, chapter, sizes[chapter - 1]);
        for (int i = 0; i < sizes[chapter - 1]; ++i) {
            const std::string file = fmt::format("level{:02}", ++number);
            list += fmt::format(R"(<level file="{}" reward="1|100"/>)", file);
            levels[file + ".asset"] = number <= kTutorialLevels
                                          ? shipped.at(file + ".asset")
                                          : fmt::format(R"(<level number="{}" budget="5" goal="1"><cueBall at="0 0"/>)"
                                                        R"(<ball number="1" at="-8 6"/></level>)",
                                                        number);
        }
        if (chapter <= kShippedChapters) continue;
        for (const char* picture : {"MapIcon", "backdrop"})
            copyPicture(pictures, fmt::format("{}1", picture), fmt::format("{}{}", picture, chapter));
    }
    levels["Levels.asset"] = list + "</levels>";
    return {{"csv.bundle", tablesWith({{"chapter.csv", chapters}})},
            {"level.bundle", levels},
            {"levelui_res.bundle", pictures}};
}

Set tablesOnly(const std::map<std::string, std::string>& tables) { return {{"csv.bundle", tablesWith(tables)}}; }

/// The release's tables with an item's id given to a cue that wears, which the shop sells as one.
Set itemMadeACue(int id) {
    return tablesOnly({{"item.csv", withRow("item.csv", fmt::format("{},一杆,3,300,,", id))},
                       {"equipment.csv", shippedFiles("csv.bundle").at("equipment.csv") +
                                             fmt::format("{},一杆,2,,3,120,50,50,8,25,400,stick6\n", id)},
                       {"shopEquipment.csv", withRow("shopEquipment.csv", fmt::format("{},一杆,3,300,0,0", id))}});
}

class ReshapedSet;
struct Found;
void PrintTo(const Found& found, std::ostream* out);

/// One way in which a set once cost a save its meaning, and what it must do now.
struct Found {
    const char* name;
    std::function<Set()> set;
    playtest::PrefValues save;
    /// Plays on the set, and checks what it finds there.
    std::function<void(ReshapedSet&)> onTheSet;
    /// What the store holds after that, and still holds after a start on the release.
    std::map<std::string, Prefs::Value> saved;
    /// Checks what the release finds.
    std::function<void(ReshapedSet&)> onTheRelease;
};

class ReshapedSet : public LevelJourney, public testing::WithParamInterface<Found> {
public:
    using Journey::player;
    using Journey::widget;
    using LevelJourney::countOpen;
    using LevelJourney::settle;
    using LevelJourney::tap;

    /// What the level map opens at: the chapter and the level, from 1, that carry the player's pin, and the levels of
    /// the page in view that a tap plays.
    struct Opened {
        int chapter = 0, level = 0;
        std::vector<int> playable;
        bool operator==(const Opened&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Opened& opened) {
            return out << "chapter " << opened.chapter << ", level " << opened.level << ", playable "
                       << testing::PrintToString(opened.playable);
        }
    };

    /// A start against the server; the first brings the save.
    void start(const Publication& server, playtest::PrefValues save = {}) {
        launchAtHome({.settings = {.resourceServer = server.server().url()}, .prefs = std::move(save)});
        ASSERT_THAT(playtest::openScreenNames(), testing::ElementsAre("LoginUI"));
    }

    static bool onTheReleasesTables() {
        return readFile(KV::ResManager::BundleFile("csv")) == readFile(shippedContent() / "Android/csv.bundle");
    }

    /// The map, opened from the home screen: where it opens, and what its open chapter lets the player play.
    Opened openMap() {
        tap("LoginUI/LevelBtn");
        player->wait(1);
        EXPECT_THAT(playtest::openScreenNames(), testing::ElementsAre("EnterLevelUI"));
        return opened();
    }

    Opened opened() const {
        const std::regex icon(R"(EnterLevelUI/mapList/mapList/(\d+)/icon(\d+)(/pin)?)");
        Opened found;
        const std::string title = widget("EnterLevelUI/cityName/title").value().text;
        for (const ChapterCSV& chapter : CSVLoader::GetCSV<ChapterCSV>()) {
            if (chapter.chapterName == title) found.chapter = chapter.ID;
        }
        for (const auto& each : playtest::visibleWidgets()) {
            std::smatch parts;
            if (!std::regex_match(each.path, parts, icon)) continue;
            const int level = std::stoi(parts[1]) * kLevelsOnPage + std::stoi(parts[2]);
            if (parts[3].matched) found.level = level;
            if (!parts[3].matched && each.tappable) found.playable.push_back(level);
        }
        std::ranges::sort(found.playable);
        return found;
    }

    /// On the open map: a level, from 1 in its chapter, played and won, up to its result.
    void winOnTheMap(int chapter, int level) {
        tap(fmt::format("EnterLevelUI/cityList/{}", chapter - 1));
        tap(fmt::format("EnterLevelUI/point{}", (level - 1) / kLevelsOnPage + 1));
        player->wait(1);
        tap(fmt::format("EnterLevelUI/mapList/mapList/{}/icon{}", (level - 1) / kLevelsOnPage,
                        (level - 1) % kLevelsOnPage + 1));
        tap("LevelIntoUI/view/goBtn");
        player->wait(0.6);
        if (countOpen("AdLongLineUI")) tap("AdLongLineUI/bg");
        settle();
        pot(1);
        ASSERT_EQ(countOpen("WinUI"), 1);
    }

    /// In a level, the destroy ball used: how many balls it took off the table.
    int destroyABall() {
        constexpr int kLevel = 9;
        playtest::startMatch(GAME_MODE::Level, MODE_TYPE::SINGLE_PLAYER, kLevel);
        settle();
        const size_t balls = playtest::ballsOnTable().size();
        tap("GameUI/itemBtn");
        tap("GameUI/ItemView/destroyBallBtn");
        player->wait(0.2);
        return int(balls - playtest::ballsOnTable().size());
    }

    /// The first level entered from the map with the golden cue chosen: whether it plays with it.
    bool enterWithTheGoldenCue() {
        openMap();
        tap("EnterLevelUI/mapList/mapList/0/icon1");
        tap("LevelIntoUI/item1");
        tap("LevelIntoUI/view/goBtn");
        settle();
        return LevelStaticData::get().PropertyGoldRod;
    }

    /// On the result: the gold claimed, and on to the next level.
    void claimAndGoOn() {
        tap("WinUI/view/btn");
        player->wait(1.5);
        tap("WinUI/view/nextBtn");
        player->wait(1);
    }

    static std::string reading() {
        std::vector<std::string> chapters;
        for (const auto& stars : user().LevelData) chapters.push_back(KV::formatNumbers(stars));
        return join(chapters, ";");
    }
};

using Opened = ReshapedSet::Opened;

void PrintTo(const Found& found, std::ostream* out) { *out << found.name; }

const Found kFound[] = {
    {"ANewChapterOpensToAPlayerWhoWonEveryLevel",
     [] {
         return chaptersOf({20, 20, 20, 10});
     },
     {{"LevelData", won(20) + ";" + won(20) + ";" + won(20)}},
     [](ReshapedSet& game) {
         EXPECT_EQ(game.openMap(), (Opened{4, 1, {1}}));
         game.winOnTheMap(4, 1);
     },
     {{"LevelData", won(20) + ";" + won(20) + ";" + won(20) + ";3|0"}},
     [](ReshapedSet& game) {
         EXPECT_EQ(game.openMap(), (Opened{3, 20, {}}));
     }},

    {"ALongerChapterOpensItsNewLevelsToAPlayerWhoFinishedIt",
     [] {
         return chaptersOf({30, 20, 10});
     },
     {{"LevelData", won(20) + ";0"}},
     [](ReshapedSet& game) {
         EXPECT_EQ(game.openMap(), (Opened{1, 21, {21}}));
         EXPECT_EQ(ReshapedSet::reading(), won(20, "0") + ";0") << "and the next chapter stays open";
     },
     {{"LevelData", won(20) + ";0"}},
     [](ReshapedSet& game) {
         EXPECT_EQ(game.openMap(), (Opened{2, 1, {1}}));
     }},

    {"AShorterChapterOpensTheNextAndKeepsWhatLiesPastItsEnd",
     [] {
         return chaptersOf({10, 20, 30});
     },
     {{"LevelData", won(14, "0")}},
     [](ReshapedSet& game) {
         EXPECT_EQ(game.widget("LoginUI/LevelBtn/face").value().text, "第 11 关");
         EXPECT_EQ(game.openMap(), (Opened{2, 1, {1}}));
     },
     {{"LevelData", won(14, "0")}},
     [](ReshapedSet& game) {
         EXPECT_EQ(game.widget("LoginUI/LevelBtn/face").value().text, "第 15 关");
         EXPECT_EQ(game.openMap(), (Opened{1, 15, {15}}));
     }},

    {"AChapterWonWhileShorterStaysOpenToItsEndOnTheRelease",
     [] {
         return chaptersOf({10, 20, 30});
     },
     {{"LevelData", won(9, "0")}},
     [](ReshapedSet& game) {
         EXPECT_EQ(game.openMap(), (Opened{1, 10, {10}}));
         game.winOnTheMap(1, 10);
     },
     {{"LevelData", won(10) + ";0"}},
     [](ReshapedSet& game) {
         EXPECT_EQ(game.openMap(), (Opened{1, 11, {11}}));
         EXPECT_EQ(ReshapedSet::reading(), won(10, "0") + ";0");
     }},

    {"TheNextLevelIsTheOneThatTheMapOpens",
     [] {
         return chaptersOf({30, 20, 10});
     },
     {{"LevelData", won(20) + ";0"}},
     [](ReshapedSet& game) {
         game.openMap();
         game.winOnTheMap(2, 1);
         game.claimAndGoOn();
         EXPECT_EQ(game.opened(), (Opened{1, 21, {21}})) << "the map, at the level to play next";
         game.winOnTheMap(1, 21);
         game.claimAndGoOn();
         EXPECT_EQ(game.widget("LevelIntoUI/view/levelNum").value().text, "22");
         EXPECT_EQ((LevelPlace{LevelStaticData::get().cityIndex, LevelStaticData::get().iconIndex}),
                   (LevelPlace{0, 21}));
     },
     {{"LevelData", won(21, "0") + ";3|0"}},
     [](ReshapedSet& game) {
         EXPECT_EQ(game.openMap(), (Opened{2, 2, {2}}));
     }},

    {"ACueThatASetMakesEverlastingKeepsItsWear",
     [] {
         return tablesOnly({{"equipment.csv", withRow("equipment.csv", "10006,赤焰之心,1,,3,120,50,50,8,0,0,stick6")},
                            {"shopEquipment.csv", withRow("shopEquipment.csv", "10006,赤焰之心,2,3000,0,0")}});
     },
     {{"equipDatas", "10001|-1|1;10006|0|0"}},
     [](ReshapedSet&) {
         UserData& user = UserData::GetInstance();
         EXPECT_EQ(user.FindGreatNeedRepair(), nullptr);
         ASSERT_TRUE(user.DressEquip(user.GetEquipData(kWearingCue)));
         user.UseEquip();
         EXPECT_EQ(user.CurEquip->Energy, EquipData::kNeverWears);
     },
     {{"equipDatas", "10001|-1|0;10006|0|1"}},
     [](ReshapedSet&) {
         UserData& user = UserData::GetInstance();
         EXPECT_EQ(user.FindGreatNeedRepair(), &user.GetEquipData(kWearingCue)) << "as broken as it was";
         EXPECT_EQ(user.CurEquip->ID, UserData::InitEquipId) << "the starter plays in its place";
     }},

    {"ALowerWearLimitPlaysAtItsEndAndWearsFromTheSavedWear",
     [] {
         return tablesOnly(
             {{"equipment.csv", withRow("equipment.csv", "10008,紫电惊雷,2,,4,125,65,60,12,2,700,stick8")}});
     },
     {{"equipDatas", "10001|-1|0;10008|7|1"}},
     [](ReshapedSet&) {
         UserData& user = UserData::GetInstance();
         EXPECT_EQ(Prefs::get().getString("equipDatas"), "10001|-1|0;10008|7|1") << "not rewritten by the start";
         EXPECT_EQ(user.CurEquip->Energy, 2);
         user.UseEquip();
         EXPECT_EQ(user.CurEquip->Energy, 2);
     },
     {{"equipDatas", "10001|-1|0;10008|6|1"}},
     [](ReshapedSet&) { EXPECT_EQ(UserData::GetInstance().CurEquip->Energy, 6); }},

    {"HigherThresholdsTakeNoStarAway",
     [] {
         return tablesOnly(
             {{"achievement.csv",
               withRow("achievement.csv", "1002,财源滚滚,1,50000,10,100000,20,200000,30,累计获得{0}金币,ach1002_,0")}});
     },
     {{"achievement", "0|70000"}, {"achievementStar", "0|3"}},
     [](ReshapedSet&) {
         UserData::GetInstance().AddGold(90, rewardFrom("a test"));
         EXPECT_EQ(UserData::GetInstance().achievementStarList.at(1), 3);
     },
     {{"achievementStar", "0|3|0|0|0|0|0|0|0|0|0|0"}},
     [](ReshapedSet& game) {
         UserData::GetInstance().AddGold(90, rewardFrom("a test"));
         game.player->wait(0.5);
         EXPECT_EQ(UserData::GetInstance().achievementStarList.at(1), 3);
         EXPECT_EQ(game.countOpen("AchievementWindow"), 0) << "nothing is announced again";
     }},

    {"AShorterLadderPlaysAtItsTopAndALossTakesARungFromTheSavedOne",
     [] {
         return tablesOnly({{"PVPAI.csv",
                             "段位,连胜,角度,概率,球杆\nID,win,deviation,probability,pole\n1,1,2.6,0.9,10001|10002\n2,"
                             "1,2.5,0.8,10001|10002|10003\n3,2,2.4,0.7,10002|10003|10004\n"}});
     },
     {{"AILevel", 7}},
     [](ReshapedSet&) {
         UserData& user = UserData::GetInstance();
         EXPECT_EQ(user.AILevel, 3);
         user.SetPVPLostCount();
         EXPECT_EQ(user.AILevel, 3);
     },
     {{"AILevel", 6}},
     [](ReshapedSet&) { EXPECT_EQ(UserData::GetInstance().AILevel, 6); }},

    {"AnItemWhoseIdASetGivesToACueIsNotUsedForNothing",
     [] { return itemMadeACue(ItemId::kDestroyBall); },
     {{"itemData", "106|2"}},
     [](ReshapedSet& game) {
         EXPECT_EQ(game.destroyABall(), 0) << "no ball is taken for an item that is not taken";
         EXPECT_EQ(game.countOpen("TipsUI"), 1);
     },
     {{"itemData", "106|2"}},
     [](ReshapedSet& game) {
         EXPECT_EQ(game.destroyABall(), 1);
         EXPECT_EQ(UserData::GetInstance().GetItemNum(ItemId::kDestroyBall), 1);
     }},

    {"ABoosterWhoseIdASetGivesToACueIsNotUsedForNothing",
     [] { return itemMadeACue(ItemId::kGoldenCue); },
     {{"itemData", "101|1"}},
     [](ReshapedSet& game) {
         EXPECT_FALSE(game.enterWithTheGoldenCue());
         EXPECT_EQ(game.countOpen("TipsUI"), 1);
     },
     {{"itemData", "101|1"}},
     [](ReshapedSet& game) {
         EXPECT_TRUE(game.enterWithTheGoldenCue());
         EXPECT_EQ(UserData::GetInstance().GetItemNum(ItemId::kGoldenCue), 0);
     }},
};

TEST_P(ReshapedSet, LeavesTheSavePlayableAndTheReleaseFindsItWhole) {
    const Found& found = GetParam();
    const Publication set(found.set());
    const Warnings warnings(dataFolder() / "cuebright.log");
    start(set, found.save);
    ASSERT_FALSE(onTheReleasesTables()) << "the set is installed: " << warnings.lines();
    found.onTheSet(*this);
    player->wait(0.1);
    for (const auto& [key, value] : found.saved) EXPECT_EQ(Prefs::get().all().at(key), value) << key;

    const Publication release(Set{});
    start(release);
    ASSERT_TRUE(onTheReleasesTables()) << "the release is back";
    for (const auto& [key, value] : found.saved) EXPECT_EQ(Prefs::get().all().at(key), value) << key;
    found.onTheRelease(*this);
}

INSTANTIATE_TEST_SUITE_P(WhatWasFound, ReshapedSet, testing::ValuesIn(kFound),
                         [](const testing::TestParamInfo<Found>& each) { return std::string(each.param.name); });

}  // namespace
