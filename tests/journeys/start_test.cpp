/*
 * Each test starts the game with launch or one of its variants and then judges it by a screenshot,
 * the open screens, the user data or the stored preferences. A launch has to come first, because
 * the later calls drive the player that it makes. A second launch without preferences is a
 * restart, which must find what the run before it stored.
 */
#include "engine/render/image_file.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"
#include "framework/tables/csv_loader.h"
#include "journeys/journey.h"
#include "playtest/table_play.h"

using namespace engine;
using namespace KV::Scripts::module::Game;
using playtest::openScreenNames;

TEST_F(Journey, ATipIsDrawnAndThenGoes) {
    launch({.size = {960, 540}});
    openScreen<TipsUI>("欢迎来到台球厅，祝你一杆清台！");
    player->wait(1);
    const Rect text = widget("TipsUI/ui/n0").value().rect;

    const TemporaryFolder folder;
    player->screenshot(folder.path() / "tip.png");
    const Bitmap picture = decodeImage(readFile(folder.path() / "tip.png").value()).value();
    ASSERT_EQ(picture.size, PixelSize(960, 540));
    // Counts dark and light pixels by their second channel along one row through the middle of the
    // text. A blank or solid row leaves one count at 0, and a text 200 pixels wide needs more than
    // 40 of each.
    int ink = 0;
    int paper = 0;
    for (int x = int(text.origin.x); x < text.end().x; ++x)
        ++(picture.at(x, int(text.centre().y))[1] < 128 ? ink : paper);
    EXPECT_GT(std::min(ink, paper), text.size.x / 5);

    player->wait(2);
    EXPECT_THAT(openScreenNames(), testing::Not(testing::Contains("TipsUI")));
}

TEST_F(Journey, ProgressSurvivesAKill) {
    launch({.prefs = {{"gold", 700}}});
    UserData::GetInstance().AddGold(50, rewardFrom("a test"));
    player->frame();
    // Gives no preferences, so 750 can only come from the 700 and the 50 that the first run saved.
    launch();
    EXPECT_EQ(UserData::GetInstance().gold, 750);
}

TEST_F(Journey, TableChoicesThatThisReleaseDoesNotKnowStillOpenTheHomeScreenAndStayStored) {
    const std::pair<const char*, int> unknown[] = {
        {"chosenAvatar0", 11}, {"chosenAvatar1", 11}, {"controlMode0", 3},   {"controlMode1", 3},     {"handMode0", 2},
        {"handMode1", 2},      {"guideType", 4},      {"selectedTable", 10}, {"selectedPattern", 11},
    };
    playtest::DriverOptions options;
    for (const auto& [key, value] : unknown) options.prefs[key] = value;
    launchAtHome(std::move(options));
    EXPECT_THAT(openScreenNames(), testing::Contains("LoginUI"));

    playtest::startMatch(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
    player->frame();
    launch();
    for (const auto& [key, value] : unknown) EXPECT_EQ(Prefs::get().getInt(key), value) << key;
}

namespace {

/// A saved game, in the data folder, whose number for a row of one of the tables picks none.
struct RowOutOfItsTable : Journey {
    /// One run saves the number and is killed; the next reads it from the file and goes as far as 8-ball.
    void openEightBallFromASave(const std::string& key, int stored) {
        launchToSplash({.prefs = {{key, stored}}});
        launchAtHome();
        // A failed assertion leaves just this helper; the calling test still runs its own checks.
        ASSERT_THAT(openScreenNames(), testing::ElementsAre("LoginUI"));
        player->tap("LoginUI/eightBallBtn");
        player->wait(0.5);
        playtest::settle(*player);
        EXPECT_THAT(openScreenNames(), testing::ElementsAre("GameUI"));
        EXPECT_EQ(Prefs::get().getInt(key), stored) << "kept until the game writes it";
    }
};

TEST_F(RowOutOfItsTable, ALadderRungOfNoneStartsTheComputerOnTheFirst) {
    openEightBallFromASave("AILevel", 0);
    EXPECT_EQ(UserData::GetInstance().AILevel, 1);
    const auto& firstRung = CSVLoader::GetCSV<PVPAICSV>()[1];
    EXPECT_EQ(LevelStaticData::get().AIOffest, firstRung.deviation);
}

TEST_F(RowOutOfItsTable, ATitleBeyondTheLastIsReadAsTheLast) {
    constexpr int kTitles = 8;
    openEightBallFromASave("myLevel", kTitles);
    // The stored 8 is one past the last title, as levels count from 0 and rows from kFirstId. A
    // longer table fails here first, and kTitles must then grow with it.
    EXPECT_FALSE(CSVLoader::GetCSV<DesignationCSV>().find(DesignationCSV::kFirstId + kTitles));
    EXPECT_EQ(UserData::GetInstance().myAchiveLevel, kTitles - 1);
}

}  // namespace
