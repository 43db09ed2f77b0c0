/*
 * Runs the level check on a bundle of one level and the list that names it, each case with
 * something wrong, and expects the message to start with the file and line at fault. The texts are
 * laid out for this: the ball stands on the second line of its level, and the level's entry on the
 * second line of the list.
 */
#include "app/checks/check_levels.h"

#include <gmock/gmock.h>

#include "framework/tables/csv_loader.h"
#include "support/failure.h"
#include "support/test_engine.h"

namespace {

TEST(LevelCheck, RefusesWhatCouldNotBePlayedOrPaid) {
    const auto level = [](const std::string& attributes, const std::string& ball) {
        return R"(<level number="1" budget="3" )" + attributes + R"(><cueBall at="0 0"/>)" + "\n" + ball + "</level>";
    };
    // A ball that passes, for the cases whose complaint lies in the level's attributes or in the
    // list.
    const std::string ball = R"(<ball number="1" at="9 1"/>)";
    const struct {
        std::string level;
        std::string extra;
        const char* complaint;
    } cases[] = {
        {level("", R"(<ball number="1" at="11.2 8"/>)"), "", "a.asset:2: this ball is not on the cloth"},
        {level(R"(table="3")", ball), "", "a.asset:2: this ball is not on the cloth"},
        {level("", R"(<ball number="18" at="5 5"/>)"), "", "a.asset:2: there is no template \"Prefab/18\""},
        {level(R"(type="gold")", ball), "", "a.asset:1: \"pockets\" must be 8 on this table"},
        {level("", ball), "1|5;102|1", "Levels.asset:2: a level pays gold only"},
        {level("", ball), "1|5", "Levels.asset:1: this lists 1 levels, but chapter.csv has"},
    };
    for (const auto& c : cases) {
        const TestEngine game;
        const std::string list = "<levels>\n<level file=\"a\" reward=\"1|9\" extra=\"" + c.extra + "\"/></levels>";
        game.writeBundle("Android/level.bundle", {{"a.asset", c.level}, {"Levels.asset", list}});
        // The last case compares the list with chapter.csv, so the tables have to be loaded before
        // the check runs.
        KV::Scripts::module::Game::CSVLoader::LoadCSV();
        EXPECT_THAT(fatalMessageOf(app::checkLevels), testing::StartsWith(c.complaint));
    }
}

}  // namespace
