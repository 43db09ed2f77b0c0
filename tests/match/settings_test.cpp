/*
 * Checks what the stored preferences do to table settings and statistics: when changes reach the
 * store, how older keys and unusable values are read, and what a reset leaves. The tests put
 * values straight into the store, load fresh objects from it and then look at both sides. The last
 * test needs no engine and covers how a series settles its mode type.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/log.h"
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
    // Builds a new object on each call, so it shows what the store holds and not what an earlier
    // object remembers. Being static, it can also be passed as a plain function to
    // fatalMessageOf().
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
    // A second load still sees the default, as the clicks above changed just the first object.
    EXPECT_EQ(loaded().guideType, GUIDE_TYPE::FULL);

    settings.saveSettings();
    frame();
    restart();
    const TableSettings again = loaded();
    // The counter matches the three calls of loaded(): at the start, before the save and after the
    // restart. Saving the first object in between must not set it back.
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

    // Auto aim is off here, whereas the test above finds it on when starting from an empty store.
    EXPECT_EQ(std::tuple(settings.musicVolVal, settings.autoAimEnabled, settings.avatarSetToUse),
              std::tuple(0.3f, false, 1));
    // The value is under its new key right after loading, without a call to saveSettings().
    EXPECT_EQ(prefs.getFloat("musicVolVal"), 0.3f);
    EXPECT_EQ(stats.totalGamesPlayedVsCPU, 12);
    EXPECT_FALSE(prefs.has("musicVol") || prefs.has("totalGamesPlayed"));
}

TEST_F(TableData, AChoiceThatThisReleaseDoesNotKnowReadsAsItsDefaultAndStaysStored) {
    const TableSettings defaults;
    const struct {
        const char* key;
        int stored;
        std::function<int(const TableSettings&)> read;
    } cases[] = {
        {"chosenAvatar0", 11, [](auto& s) { return s.chosenAvatar[PLAYER_1]; }},
        {"chosenAvatar1", -1, [](auto& s) { return s.chosenAvatar[PLAYER_2]; }},
        {"controlMode0", 3, [](auto& s) { return int(s.controlMode[PLAYER_1]); }},
        {"controlMode1", 3, [](auto& s) { return int(s.controlMode[PLAYER_2]); }},
        {"handMode0", 2, [](auto& s) { return int(s.handMode[PLAYER_1]); }},
        {"handMode1", 2, [](auto& s) { return int(s.handMode[PLAYER_2]); }},
        {"guideType", 4, [](auto& s) { return int(s.guideType); }},
        {"selectedTable", 10, [](auto& s) { return s.selectedTable; }},
        {"selectedPattern", 11, [](auto& s) { return s.selectedPattern; }},
    };
    std::vector<std::string> warnings;
    engine::Log::get().onLine.add([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    for (const auto& c : cases) {
        Prefs::get().setInt(c.key, c.stored);
        // Cleared after the value is stored and before the load, so that what is collected comes
        // from reading this one key.
        warnings.clear();
        const TableSettings settings = loaded();
        EXPECT_EQ(c.read(settings), c.read(defaults)) << c.key;
        // Exactly one warning is allowed, and it has to name the key.
        EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(std::string(c.key)))) << c.key;

        // Both ways of saving are tried, since either could overwrite the unknown value with the
        // default in memory.
        settings.saveSettings();
        settings.savePlayersData();
        EXPECT_EQ(Prefs::get().getInt(c.key), c.stored) << c.key << " is kept until the player chooses again";
        // Otherwise this key would add its own warning to the next case.
        Prefs::get().remove(c.key);
    }

    Prefs::get().setInt("selectedPattern", 11);
    TableSettings chosen = loaded();
    // The unknown 11 was read as the default, so the click steps on from there and 1 is stored,
    // not 12.
    chosen.onClickPatternSelection();
    chosen.saveSettings();
    EXPECT_EQ(Prefs::get().getInt("selectedPattern"), 1);
}

TEST_F(TableData, AChoiceThatDoesNotParseStopsTheGameByNameWithNothingWritten) {
    Prefs::get().setString("guideType", "full");
    // Runs before the snapshot, so that the later comparison starts from a store that has already
    // been through a frame.
    frame();
    const auto before = Prefs::get().all();
    EXPECT_THAT(fatalMessageOf(loaded), testing::HasSubstr("\"guideType\""));
    restart();
    EXPECT_EQ(Prefs::get().all(), before);
}

TEST_F(TableData, PlayTimeAddsUpAndAResetLeavesOnlyEmptyStatistics) {
    TableStats stats;
    for (int i = 0; i < 2; ++i) {
        // Twice 30.6 seconds make 61.2, hence "1m 1s". Dropping the fraction at each save would
        // leave 60 and fail.
        run(30.6);
        stats.saveCommonStats();
    }
    EXPECT_EQ(stats.totalTimeFormated(), "1m 1s");
    // Parts that are zero are left out, while the space after the hours stays.
    EXPECT_EQ(TableStats::formatTime(3600), "1h ");

    // A key outside the statistics, to show that the reset reaches it too: afterwards the store
    // has eight entries, each the integer 0.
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
        // The mode has to be set first, because setModeType() looks at it when called.
        Series series{.gameMode = c.mode};
        series.setModeType(c.asked);
        EXPECT_EQ(series.modeType, c.played) << int(c.mode);
    }
    // In the reverse order the type is kept as asked; assigning the mode later does not turn it
    // into SOLO.
    Series early;
    early.setModeType(MODE_TYPE::SINGLE_PLAYER);
    early.gameMode = Level;
    EXPECT_EQ(early.modeType, MODE_TYPE::SINGLE_PLAYER) << "the type is taken before the mode";
}

}  // namespace
