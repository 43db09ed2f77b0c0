#include <gmock/gmock.h>

#include "engine/io/prefs.h"
#include "match/setup/series.h"
#include "match/setup/table_settings.h"
#include "match/setup/table_stats.h"
#include "support/failure.h"
#include "support/test_engine.h"

using namespace match;
using engine::Prefs;

namespace {

struct TableData : testing::Test, TestEngine {
    static TableSettings loaded() {
        TableSettings settings;
        settings.loadSavedData();
        return settings;
    }
};

TEST_F(TableData, SettingsLastOnlyOnceSaved) {
    TableSettings settings = loaded();
    settings.onClickGuideSelection();
    settings.onClickHandModeSelect(PLAYER_2);
    settings.onSensitivitySliderValueChange(0.92f);
    EXPECT_EQ(loaded().guideType, GUIDE_TYPE::FULL);

    settings.saveSettings();
    frame();
    restart();
    const TableSettings again = loaded();
    EXPECT_EQ(std::tuple(again.guideType, again.handMode[PLAYER_2], again.sensitivityValue, again.startupCounter),
              std::tuple(GUIDE_TYPE::LONG, HAND_MODE::Left, 0.92f, 3));
    EXPECT_TRUE(again.autoAimEnabled);
}

TEST_F(TableData, AnOlderVersionsStoreIsTakenOver) {
    Prefs& prefs = Prefs::get();
    prefs.setInt("startupCounter", 5);
    prefs.setFloat("musicVol", 0.3f);
    prefs.setInt("totalGamesPlayed", 12);
    const TableSettings settings = loaded();
    TableStats stats;
    stats.loadSavedStats();

    EXPECT_EQ(std::tuple(settings.musicVolVal, settings.autoAimEnabled, settings.avatarSetToUse),
              std::tuple(0.3f, false, 1));
    EXPECT_EQ(prefs.getFloat("musicVolVal"), 0.3f);
    EXPECT_EQ(stats.totalGamesPlayedVsCPU, 12);
    EXPECT_FALSE(prefs.has("musicVol") || prefs.has("totalGamesPlayed"));
}

TEST_F(TableData, AChoiceThatDoesNotExistStopsTheGameByName) {
    Prefs::get().setInt("guideType", 9);
    EXPECT_THAT(fatalMessageOf(loaded), testing::HasSubstr("guideType"));
}

TEST_F(TableData, PlayTimeAddsUpAndAResetLeavesOnlyEmptyStatistics) {
    TableStats stats;
    for (int i = 0; i < 2; ++i) {
        run(30.6);
        stats.saveCommonStats();
    }
    EXPECT_EQ(stats.totalTimeFormated(), "1m 1s");
    EXPECT_EQ(TableStats::formatTime(3600), "1h ");

    Prefs::get().setInt("gold", 500);
    stats.callbackResetGame();
    EXPECT_EQ(stats.totalTimeFormated(), "- -");
    EXPECT_THAT(Prefs::get().all(),
                testing::AllOf(testing::SizeIs(8), testing::Each(testing::Pair(testing::_, Prefs::Value(0)))));
}

TEST(Series, OnlyALevelIsPlayedAloneWhateverTheTypeAskedFor) {
    using enum GAME_MODE;
    const struct {
        GAME_MODE mode;
        MODE_TYPE asked;
        MODE_TYPE played;
    } cases[] = {{Level, MODE_TYPE::SINGLE_PLAYER, MODE_TYPE::SOLO},
                 {TIME_TRIAL, MODE_TYPE::TWO_PLAYER, MODE_TYPE::TWO_PLAYER},
                 {PRACTICE, MODE_TYPE::SOLO, MODE_TYPE::SOLO},
                 {EIGHT_BALL, MODE_TYPE::SOLO, MODE_TYPE::SOLO}};
    for (const auto& c : cases) {
        Series series{.gameMode = c.mode};
        series.setModeType(c.asked);
        EXPECT_EQ(series.modeType, c.played) << int(c.mode);
    }
    Series early;
    early.setModeType(MODE_TYPE::SINGLE_PLAYER);
    early.gameMode = Level;
    EXPECT_EQ(early.modeType, MODE_TYPE::SINGLE_PLAYER) << "the type is taken before the mode";
}

}  // namespace
