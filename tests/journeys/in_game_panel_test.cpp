// The legacy panel beside the display.
#include <tuple>

#include "journeys/journey.h"
#include "journeys/table_touches.h"
#include "match/main_script.h"
#include "match/measures.h"

using namespace engine;
using namespace playtest;

namespace {

const std::string kPanel = "Canvas/AllParent/InGame/Panel/";

class InGamePanel : public Journey {
protected:
    // Tapping the OK button before going on takes the match past its opening panel. The wait of
    // 0.6 seconds leaves time for what the tap sets off, so that the next tap or reading finds the
    // match itself.
    void play(GAME_MODE mode, MODE_TYPE type = MODE_TYPE::SOLO) {
        startMatch(mode, type);
        settle(*player);
        player->tap("Canvas/AllParent/InGame/OkBtn/Btn");
        player->wait(0.6);
    }

    void begin(PixelSize size = {1280, 720}) {
        launch({.size = size});
        settle(*player);
    }

    // Throws when the label is not visible, so a check that reads a hidden part of the panel fails
    // instead of comparing an empty text.
    static std::string text(const std::string& path) { return widget(kPanel + "band/" + path).value().text; }
};

// Two boxes overlap when, on both axes, the larger origin lies before the smaller end. The
// comparison is strict, so boxes that only touch do not count: spans 0 to 10 and 10 to 20 give 10
// < 10, which is false.
bool overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::max(a.origin, b.origin), glm::min(a.end(), b.end())));
}

TEST_F(InGamePanel, KeepsClearOfTheDisplayAndTheTable) {
    using enum GAME_MODE;
    using enum MODE_TYPE;
    const std::tuple<GAME_MODE, MODE_TYPE, const char*> parts[] = {
        {NINE_BALL, TWO_PLAYER, "target"}, {UK_EIGHT_BALL, TWO_PLAYER, "target"},
        {SNOOKER, TWO_PLAYER, "snooker"},  {TIME_TRIAL, SOLO, "trial"},
        {MATRIX, SOLO, "matrix"},          {PRACTICE, SOLO, "practice"}};
    constexpr double kOuterRail = 14;
    // At a height of 720 these widths are screens of 4:3, 16:9 and 21:9. Each width starts the
    // game anew, and the six modes then follow one another in that one game.
    for (const int width : {960, 1280, 1680}) {
        begin({width, 720});
        for (const auto& [mode, type, part] : parts) {
            play(mode, type);
            const Rect panel = widget(kPanel + "band/" + part).value().rect;
            // Screen y grows downwards, so the panel's lower edge must lie above the point where
            // the far outer rail is drawn, taken at the height of a ball.
            EXPECT_LT(panel.end().y, table().cameras.screenPointOf({kOuterRail, match::kBallHeight, 0}).y) << part;
            for (const WidgetInfo& other : visibleWidgets()) {
                if (!other.path.starts_with("GameUI/")) continue;
                EXPECT_FALSE(overlap(panel, other.rect)) << part << " and " << other.path << " at " << width;
            }
        }
    }
}

TEST_F(InGamePanel, FollowsATimeTrialAndStepsBackForAPopup) {
    begin();
    play(GAME_MODE::TIME_TRIAL);
    // The clock is already running by now and shows 3:50 to 3:59. The pot below adds time, which
    // is why it then reads a little over four minutes.
    EXPECT_THAT(text("trial/time"), testing::StartsWith("3:5"));
    potByTouch(*player, 1);
    EXPECT_EQ(text("trial/score"), "250");
    EXPECT_EQ(text("trial/multiplier"), "x1");
    EXPECT_THAT(text("trial/time"), testing::MatchesRegex("4:0[0-9]"));

    player->tap("GameUI/ruleBtn");
    EXPECT_FALSE(widget(kPanel + "band"));
    player->tap("PVPRuleUI/bg");
    EXPECT_TRUE(widget(kPanel + "band"));
    table().main.quitToMainMenu(false);
    player->frame();
    EXPECT_FALSE(widget(kPanel + "band"));
}

TEST_F(InGamePanel, ListsAMatrixGamesPotsAndLabelsTheRestWhileHeld) {
    begin();
    play(GAME_MODE::MATRIX);
    for (const int ball : {3, 7}) potByTouch(*player, ball);
    // The order counts from zero, so row 1 is the second ball potted, the 7.
    EXPECT_EQ(text("matrix/board/score"), "12");
    EXPECT_EQ(text("matrix/board/order/1/title"), "7");

    player->touch(TouchPhase::Began, pointToTap(kPanel + "band/matrix/numbersBtn"));
    const Vec2 ball = table().cameras.screenPointOf(table().balls.numbered(5).position());
    EXPECT_LT(glm::distance(widget(kPanel + "matrixBallNums/5").value().rect.centre(), ball), 30);
    EXPECT_FALSE(widget(kPanel + "matrixBallNums/7"));
    // The finger lifts in a corner, far from the button, and the labels must go all the same.
    player->touch(TouchPhase::Ended, {5, 5});
    EXPECT_FALSE(widget(kPanel + "matrixBallNums/5"));
}

TEST_F(InGamePanel, TakesThePracticeCueBallBackInHand) {
    begin();
    play(GAME_MODE::PRACTICE);
    potByTouch(*player, 1);
    player->tap(kPanel + "band/practice/replaceBtn");
    EXPECT_TRUE(table().play.bBallInHand);
    EXPECT_FALSE(widget("GameUI/dirBar"));
    EXPECT_FALSE(widget(kPanel + "band/practice/replaceBtn"));
}

TEST_F(InGamePanel, MovesSnookersMarksWithTheTurn) {
    begin();
    play(GAME_MODE::SNOOKER, MODE_TYPE::TWO_PLAYER);
    potByTouch(*player, 1);
    potByTouch(*player, 2);  // A second red is a foul.
    EXPECT_EQ(text("snooker/score0"), "1");
    EXPECT_EQ(text("snooker/score1"), "4");
    EXPECT_NEAR(widget(kPanel + "band/snooker/turnMarker").value().rect.centre().x,
                widget(kPanel + "band/snooker/score1").value().rect.centre().x, 1);
    EXPECT_TRUE(widget("GameUI/playerEffect"));
    EXPECT_FALSE(widget("GameUI/effect"));
}

}  // namespace
