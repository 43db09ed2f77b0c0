/*
 * Plays the level map as a user does, by taps and swipes on widgets that are found by their path,
 * and checks what is then on screen or kept in the game's state. Most tests start from saved
 * preferences, which openMap turns into a running game with the map open; one starts at the table
 * instead and leaves it for the map. Level numbers become widget paths through icon(), which finds
 * a level only while its page is showing, so a test turns to the page before it asks.
 */
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/ui/stage.h"
#include "framework/levels/level_static_data.h"
#include "framework/sound/sound_manager.h"
#include "framework/tables/csv_loader.h"
#include "journeys/hub_journey.h"
#include "match/main_script.h"
#include "playtest/table_play.h"

using namespace engine;
using namespace KV::Scripts::module::Game;
using playtest::openScreenNames;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Map : public HubJourney {
protected:
    /// The first chapter done, with 41 stars, and level 12 of the second to play.
    static constexpr const char* kMidway = "3|2|2|2|2|2|2|2|2|2|2|2|2|2|2|2|2|2|2|2;1|1|1|1|1|1|1|1|1|1|3|0";

    void openMap(playtest::PrefValues prefs) {
        launchAtHome({.prefs = std::move(prefs)});
        press("LoginUI/LevelBtn");
    }

    /// The level counts from 1 within the chapter.
    static std::string icon(int level) {
        // Pages count from 0 and icons from 1, with ten levels to a page. Level 12 is icon2 of
        // page 1. Taking one off first keeps level 20 on page 1, as icon10.
        return fmt::format("EnterLevelUI/mapList/mapList/{}/icon{}", (level - 1) / 10, (level - 1) % 10 + 1);
    }

    // The level's page has to be showing, since the value is taken without asking whether the
    // widget was found.
    static bool playable(int level) { return widget(icon(level)).value().tappable; }
};

TEST_F(Map, OpensAtTheNextLevelAndOffersOnlyWhatCanBePlayed) {
    // Semicolons part the chapters and bars the levels, each number being a level's stars. The
    // first chapter's 3 and nineteen 2s make the 41 of its 60.
    openMap({{"LevelData", kMidway}});
    EXPECT_THAT(openScreenNames(), ElementsAre("EnterLevelUI"));
    EXPECT_EQ(textAt("EnterLevelUI/cityName/title"), CSVLoader::GetCSV<ChapterCSV>()[2].chapterName);
    EXPECT_EQ(textAt("EnterLevelUI/cityList/0/starText"), "41/60");
    EXPECT_EQ(textAt("EnterLevelUI/cityList/2/starText"), "0/60");
    // Level 11 has its three stars and cannot be played again, 12 is next, and 13 is not reached
    // yet.
    EXPECT_THAT((std::array{playable(11), playable(12), playable(13)}), ElementsAre(false, true, false));
    EXPECT_TRUE(widget(icon(12) + "/pin"));

    // The second tap comes within the click guard's half second.
    player->tap("EnterLevelUI/cityList/0");
    press("EnterLevelUI/cityList/2");
    EXPECT_FALSE(playable(1));

    press("EnterLevelUI/cityList/0");
    // The same rule in a finished chapter: level 1 has three stars, while level 2 has two and may
    // still be improved.
    EXPECT_THAT((std::array{playable(1), playable(2)}), ElementsAre(false, true));
    press("EnterLevelUI/point2");
    EXPECT_TRUE(playable(20));
    // The pin marks the next level to play, which lies in the second chapter.
    EXPECT_FALSE(widget(icon(20) + "/pin"));
    EXPECT_FALSE(widget("EnterLevelUI/nextBtn"));
    press("EnterLevelUI/prevBtn");
    EXPECT_TRUE(playable(2));

    press("EnterLevelUI/backBtn");
    EXPECT_THAT(openScreenNames(), ElementsAre("LoginUI"));
}

TEST_F(Map, ChaptersAndLevelsThatTheTablesDoNotHaveAreLockedAndStayStored) {
    const auto won = [](int levels) {
        std::vector<std::string> stars(levels, "3");
        return join(stars, "|");
    };
    // As a release with more chapters, or more levels in one, may have saved.
    const std::string stored = won(20) + ";" + won(20) + ";" + won(21) + ";1|0";
    // The third chapter holds a level too many and the fourth is not in the tables, so the map has
    // to open at the third and count 60 stars there, not 63.
    openMap({{"LevelData", stored}});
    EXPECT_THAT(openScreenNames(), ElementsAre("EnterLevelUI"));
    EXPECT_EQ(textAt("EnterLevelUI/cityName/title"), CSVLoader::GetCSV<ChapterCSV>()[3].chapterName);
    EXPECT_EQ(textAt("EnterLevelUI/cityList/2/starText"), "60/60");
    EXPECT_EQ(Prefs::get().getString("LevelData"), stored);
}

TEST_F(Map, ThePlayersPinStandsAboveTheNeighbouringLevels) {
    openMap({});
    // On the first page the pin over level 1 reaches up into level 2, which is drawn later unless the pin's level
    // is lifted above the others.
    const Rect head = widget(icon(1) + "/pin/head").value().rect;
    // The hit may land on a part inside the pin, so the loop climbs to the level that holds it.
    // Were level 2 on top, the climb would miss icon1 and end in null.
    const ui::Widget* level = ui::Stage::get().hitTest(head.centre());
    while (level && level->name != "icon1") level = level->parent();
    ASSERT_NE(level, nullptr);
    const ui::Group& page = *level->parent();
    for (int other = 2; other <= 10; ++other) {
        EXPECT_GT(page.indexOf(*level), page.indexOf(page.at(fmt::format("icon{}", other)))) << other;
    }
}

TEST_F(Map, ASwipeOverALevelTurnsThePageWithoutOpeningIt) {
    openMap({{"LevelData", "1|1|1|1|1|1|1|1|1|0"}});
    Vec2 finger = widget(icon(10)).value().rect.centre();
    ask(fmt::format("touch down {} {}", finger.x, finger.y));
    // Fifteen steps of 40 carry the finger 600 to the left. Each step changes finger.x itself, so
    // the release below happens where the last move ended.
    for (int step = 0; step < 15; ++step) ask(fmt::format("touch move {} {}", finger.x -= 40, finger.y));
    ask(fmt::format("touch up {} {}", finger.x, finger.y));
    player->wait(1);
    EXPECT_THAT(openScreenNames(), ElementsAre("EnterLevelUI"));
    // Level 10's page is gone and level 20 has taken its place, while the list of screens shows
    // that the level under the finger was not opened.
    EXPECT_FALSE(widget(icon(10)));
    EXPECT_EQ(textAt(icon(20) + "/txt"), "20");
}

TEST_F(Map, BoostersAreBoughtChosenAndUsedUpByTheLevel) {
    // Two gloves are in stock and no golden cue, so one booster can be chosen at once and the
    // other has to be bought.
    openMap({{"LevelData", "3|1|0"}, {"gold", 320}, {"itemData", "102|2"}});
    press(icon(3));
    // A touch beside the level's window closes it again.
    player->touch(TouchPhase::Began, {20, 700});
    player->touch(TouchPhase::Ended, {20, 700});
    ASSERT_THAT(openScreenNames(), ElementsAre("EnterLevelUI"));

    press(icon(2));
    EXPECT_EQ(textAt("LevelIntoUI/view/levelNum"), "2");
    press("LevelIntoUI/item2");
    EXPECT_FALSE(widget("LevelIntoUI/buyGroup"));
    press("LevelIntoUI/item1");
    press("LevelIntoUI/buyBtn");
    // The cue costs 300 of the 320.
    EXPECT_EQ(textAt("LevelIntoUI/gold"), "20");
    EXPECT_EQ(textAt("LevelIntoUI/item1/num"), "1");

    press("LevelIntoUI/view/goBtn");
    EXPECT_THAT(openScreenNames(), ElementsAre("GameUI", "LevelConditionUI"));
    EXPECT_EQ(playtest::table().series.levelInfo->LevelID, 2);
    EXPECT_TRUE(LevelStaticData::get().PropertyGoldRod);
    EXPECT_EQ(LevelStaticData::get().collectList.size(), 1) << "the glove";
    EXPECT_EQ(user().GetItemNum(ItemId::kGoldenCue), 0);
    EXPECT_EQ(user().GetItemNum(ItemId::kGlove), 1);
    // One report for each of the two boosters taken along.
    EXPECT_EQ(timesReported("pve_Tool_pre", 2), 2);
}

TEST_F(Map, ABoosterThatIsNotPaidForIsNeverUsed) {
    openMap({{"gold", 10}});
    // The booster is tapped within the click guard's half second.
    player->tap(icon(1));
    player->wait(0.3);
    press("LevelIntoUI/item1");
    press("LevelIntoUI/buyBtn");
    // Ten gold do not pay for the cue, so the shop opens instead and the booster stays unchosen.
    EXPECT_THAT(openScreenNames(), Contains("MallUI"));
    press("MallUI/backBtn");

    press("LevelIntoUI/view/goBtn");
    EXPECT_FALSE(LevelStaticData::get().PropertyGoldRod);
    EXPECT_EQ(user().GetItemNum(ItemId::kGoldenCue), 0);
    EXPECT_EQ(user().gold, 10);
}

TEST_F(Map, LeavingTheFirstLevelUntaughtOpensTheMapAlone) {
    launch();
    playtest::settle(*player);
    std::vector<std::string> heard;
    // The listener writes to a local vector, so it is removed below before the test ends.
    Audio::get().onPlay.add([&](const Sound& sound) { heard.push_back(sound.clip->name()); });
    // The tutorial's overlay may cover the display's own button.
    playtest::table().main.BackToEnterLevel();
    Audio::get().onPlay.clear();
    EXPECT_THAT(heard, Contains(SoundManager::Instance().SoundConfig.UIBGM));

    player->wait(4);
    EXPECT_THAT(openScreenNames(), ElementsAre("GuideSp", "EnterLevelUI"));
    EXPECT_FALSE(widget("GuideSp/roleImgText")) << "the overlay waits, hidden, for the next level";
    EXPECT_EQ(timesReported("pve_Number", 1), 1);
    press(icon(1));
    press("LevelIntoUI/view/goBtn");
    EXPECT_THAT(openScreenNames(), Contains("GameUI"));
}

TEST_F(Map, GoldMarkersFollowTheLevelsOnEveryPage) {
    openMap({});
    // One flat array holds the levels of all chapters, twenty to a chapter. The loops read ten for
    // each page, so its length has to be a multiple of ten.
    const auto& levels = LevelStaticData::get().levels->LevelArr;
    for (int first = 0; first < std::ssize(levels); first += 10) {
        // For first = 30 this opens chapter 1, counted from 0, and its point2; level 31 is then
        // looked up as level 12 of that chapter.
        press(fmt::format("EnterLevelUI/cityList/{}", first / 20));
        press(fmt::format("EnterLevelUI/point{}", first % 20 / 10 + 1));
        for (int level = first; level < first + 10; ++level) {
            EXPECT_EQ(widget(icon(level % 20 + 1) + "/goldTag").has_value(),
                      levels[level].levelType == LevelInfo::kGold)
                << level;
        }
    }
}

TEST_F(Map, ALaterLevelStartsAfterTheVideoOfferAndIsLeftThroughTheSettings) {
    openMap({{"LevelData", kMidway}});
    press(icon(12));
    // The window counts through all chapters: twenty levels of the first and twelve of the second.
    EXPECT_EQ(textAt("LevelIntoUI/view/levelNum"), "32");
    press("LevelIntoUI/view/goBtn");
    press("AdLongLineUI/view/skipBtn");
    EXPECT_EQ(playtest::table().series.levelInfo->LevelID, 32);

    player->wait(6);
    // Each press opens the screen that has the next button, so the order matters.
    for (const char* step : {"GameUI/backBtn", "SettingUI/view/exitBtn", "ExitGameUI/btn"}) press(step);
    EXPECT_THAT(openScreenNames(), ElementsAre("EnterLevelUI"));
}

}  // namespace
