// A new player's first levels, played with real touches.

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "journeys/level_journey.h"
#include "journeys/table_touches.h"
#include "modes/tutorial/guide_manager.h"
#include "support/test_engine.h"

namespace {
using namespace engine;
using namespace KV::Scripts::module::Game;
using playtest::openScreenNames;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The steps are followed as a player would: read waits for the words, and the touches go where the
// hand points at that moment. A helper that uses the fingertip therefore belongs after the read of
// its step.
class Tutorial : public LevelJourney {
protected:
    /// Empty while no step shows.
    static std::string said() {
        // The words stand in one of two places, depending on the kind of step; the first that is
        // found wins.
        for (const char* path : {"GuideSp/roleImgText/txt", "GuideSp/puerText/txt"}) {
            if (const auto text = widget(path)) return text->text;
        }
        return "";
    }
    // Needs a guideSp that exists, so it may be used only while the guide is open.
    static ui::Group& overlay() { return *GuideManager::GetInstance().guideSp->mainView; }
    // Turns a point in the widget's own units into screen pixels, which the touches take.
    static Vec2 pixelOf(const ui::Widget& widget, Vec2 point = {0, 0}) {
        return widget.localToRoot(point) * ui::Stage::get().pixelsPerUnit();
    }
    /// Where the hand points.
    static Vec2 fingertip() { return pixelOf(overlay().at("hands/tap")); }
    static Vec2 middle() { return Vec2(Device::get().screenSize) / 2.0f; }
    static bool onTable(int ball) { return table().balls.findOnTable(ball); }

    void read(const std::string& words) {
        // Waits up to 20 s, but for any words at all. When the step before still shows, the loop
        // ends at once and the next one has just the 0.6 s below to replace it.
        for (int tries = 0; tries < 40 && said().empty(); ++tries) player->wait(0.5);
        player->wait(0.6);
        ASSERT_THAT(said(), HasSubstr(words));
    }
    void hearHost(const std::string& words) {
        read(words);
        player->tap("GuideSp/roleImgText/btn");
    }
    // Takes the way to go and not the end point, unlike the drag of TableJourney. The last move
    // already lies where the finger lifts.
    void drag(Vec2 from, Vec2 way, int frames = 20) {
        player->touch(TouchPhase::Began, from);
        for (int n = 1; n <= frames; ++n) player->touch(TouchPhase::Moved, from + way * float(n) / float(frames));
        player->touch(TouchPhase::Ended, from + way);
    }
    // Pulls the slider only while the hand points at it, which it does in the step of the power
    // bar.
    void pull() { drag(fingertip(), {0, 150}); }
    void scrollUntilAccepted() {
        // Kept from before the first drag, since the hand may move or go once the angle is
        // accepted.
        const Vec2 wheel = fingertip();
        // Stops when the words no longer name the wheel. After 12 drags it gives up without
        // failing, and the next read reports it.
        for (int tries = 0; tries < 12 && said().find("滚轮") != std::string::npos; ++tries) drag(wheel, {0, 180}, 30);
    }
    void waitForTable() {
        // Lets the stroke begin first, as the balls may still count as standing just after the
        // release. The loop then waits up to 30 s, and a finished game ends it too.
        player->wait(0.1);
        for (int n = 0; n < 60 && !table().play.ballIsStanding && !table().play.bGameOver; ++n) player->wait(0.5);
    }

    // Leaves the step of the power bar open with the aim on the ball, so the caller can pull next.
    void learnToAim() {
        hearHost("欢迎");
        read("拖动");
        const double before = table().aim.yaw();
        drag(fingertip(), {200, -40});
        read("轻点这颗球");
        EXPECT_GT(std::abs(turnBetween(before, table().aim.yaw())), 2);
        tapAt(*player, fingertip());
        read("力度条");
    }
    void openLesson(int level) {
        // Marks the first lesson as done, so that the guide does not begin with it.
        launchAtHome({.prefs = {{"guideStatus", "1"}}});
        playtest::startMatch(GAME_MODE::Level, MODE_TYPE::SINGLE_PLAYER, level);
    }
    void finishLevelAndGoOn() {
        waitForTable();
        EXPECT_TRUE(table().mayStrike()) << "the lesson's stroke is no scratch";
        for (int number : {1, 2, 3, 4}) {
            // Asks anew before each pot, for an earlier stroke may have taken this ball as well.
            if (onTable(number)) pot(number);
        }
        player->wait(6);
        tap("WinUI/view/btn");
        player->wait(2);
        tap("WinUI/view/nextBtn");
        tap("LevelIntoUI/view/goBtn");
    }
};

class TutorialOnScreen : public Tutorial, public testing::WithParamInterface<int> {};
// With the height of 720 these are screens of 4:3, 16:9 and 21:9, on which the widgets and the
// hand stand in different places.
INSTANTIATE_TEST_SUITE_P(Widths, TutorialOnScreen, testing::Values(960, 1280, 1680));

TEST_P(TutorialOnScreen, IsCompletedByDoingWhatItSays) {
    launch({.size = {GetParam(), 720}});
    learnToAim();
    pull();
    EXPECT_EQ(said(), "") << "the next step waits for the balls";
    read("剩下的球");
    EXPECT_FALSE(onTable(1));
    tapAt(*player, middle());
    finishLevelAndGoOn();

    hearHost("滚轮");
    read("向下滑动滚轮");
    scrollUntilAccepted();
    read("对准了");
    pull();
    waitForTable();
    EXPECT_FALSE(onTable(1));
    finishLevelAndGoOn();

    hearHost("低杆");
    read("击球点");
    tapAt(*player, fingertip());
    read("母球的下方");
    tapAt(*player, fingertip());
    read("空白处");
    tapAt(*player, middle());
    read("力度条");
    EXPECT_FALSE(widget("GameUI/ballCenterView"));
    // A negative y is a hit below the centre, the draw that brings the cue ball back after the
    // pull.
    EXPECT_LT(table().aim.spinValues.y, -0.5);
    pull();
    waitForTable();
    EXPECT_FALSE(onTable(1));
    EXPECT_LT(table().balls.cue.position().z, 15) << "the cue ball has come back";
    finishLevelAndGoOn();

    player->wait(3);
    ASSERT_EQ(openScreenNames().back(), "NameUI");
    tap("NameUI/randomBtn");
    tap("NameUI/btn");
    hearHost("道具");
    read("道具栏");
    tapAt(*player, fingertip());
    read("毁灭球");
    tapAt(*player, fingertip());
    hearHost("看你的");
    EXPECT_FALSE(onTable(8));
    // The lesson's ball destroyer is used up, and not left as a gift.
    EXPECT_EQ(user().GetItemNum(ItemId::kDestroyBall), 0);
    EXPECT_THAT(openScreenNames(), ElementsAre("GameUI"));

    // Starts anew to show that all four lessons were saved as done.
    launch();
    EXPECT_THAT(user().guideStatus, ElementsAre(1, 1, 1, 1));
}

TEST_F(Tutorial, StrayTouchesAndACancelledPullCannotSpoilTheFirstStroke) {
    launch();
    learnToAim();
    // Each of these would turn the aim or leave the table in ordinary play. Here they must change
    // nothing, or the stroke below would miss ball 1.
    drag(middle(), {200, 100});
    tapAt(*player, {middle().x, middle().y + 100});
    EXPECT_ANY_THROW(player->tap("GameUI/backBtn"));
    player->touch(TouchPhase::Began, fingertip());
    // No pull follows, so the cancelled touch must itself lead to the stroke that pots ball 1.
    player->touch(TouchPhase::Canceled, fingertip());
    read("剩下的球");
    EXPECT_FALSE(onTable(1));
}

TEST_F(Tutorial, AStepSurvivesTheEndOfItsMatch) {
    launch();
    learnToAim();
    table().main.BackToEnterLevel();
    player->wait(3);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(user().guideStatus.at(0), 0);
    // Entering the level again must go on with the step that was left, not with the greeting.
    table().main.setGameMode(int(GAME_MODE::Level));
    table().main.onClickStartGameBtn();
    read("力度条");

    table().level->ShowWinUI();
    EXPECT_EQ(said(), "");
    // The step borrows the slider from the table's screen. If it were not returned when the step
    // is hidden, the table would have none.
    EXPECT_TRUE(table().gameui->mainView->find("powerSlider")) << "it has been given back";
    table().main.OnRePlay();
    read("力度条");
    pull();
    read("剩下的球");
}

TEST_F(Tutorial, AStepLeftInItsLevelHoldsNothingBackInAMatchOutsideTheLevels) {
    const struct {
        const char* step;
        bool onlyInItsLevel;
        const char* shownAgain;
    } cases[] = {{"轻点这颗球", true, "欢迎"}, {"力度条", false, "力度条"}};
    // The first case leaves at the tap on the ball, which closes the guide in the other match and
    // later starts the lesson from its greeting. The second leaves at the power bar, where the
    // guide stays open without words and goes on from the same step.
    for (const auto& c : cases) {
        launch();
        hearHost("欢迎");
        read("拖动");
        drag(fingertip(), {200, -40});
        if (!c.onlyInItsLevel) {
            read("轻点这颗球");
            tapAt(*player, fingertip());
        }
        read(c.step);

        table().main.BackToEnterLevel();
        player->wait(0.6);
        player->tap("EnterLevelUI/backBtn");
        table().main.setGameMode(int(GAME_MODE::EIGHT_BALL));
        table().main.setModeType(int(MODE_TYPE::TWO_PLAYER));
        table().main.onClickStartGameBtn();
        playtest::settle(*player);
        EXPECT_EQ(bool(GuideManager::GetInstance().guideSp), !c.onlyInItsLevel) << c.step;
        EXPECT_EQ(said(), "") << c.step;
        EXPECT_EQ(user().guideStatus.at(0), 0) << c.step;

        // A ball in hand has to be confirmed before the spin control is tried.
        if (table().play.bBallInHand) player->tap("Canvas/AllParent/InGame/OkBtn/Btn");
        player->wait(0.5);
        player->tap("GameUI/ballBtn");
        const Vec2 ball = widget("GameUI/ballCenterView/joystick_center/bg").value().rect.centre();
        drag(ball, {0, 80});
        EXPECT_LT(table().aim.spinValues.y, -0.5) << c.step << ": the spin control takes a drag";

        // Mode and type were both changed for the other match, so both must be set back to reach
        // the lesson.
        table().main.BackToEnterLevel();
        table().main.setGameMode(int(GAME_MODE::Level));
        table().main.setModeType(int(MODE_TYPE::SINGLE_PLAYER));
        table().main.onClickStartGameBtn();
        read(c.shownAgain);
    }
}

TEST_F(Tutorial, TheAngleIsFoundAfterScrollingTheWrongWayAndThenHolds) {
    openLesson(2);
    hearHost("滚轮");
    read("向下滑动滚轮");
    const Vec2 wheel = fingertip();
    // Starts 180 pixels below the wheel's hand and drags up to it in 60 small moves, which turns
    // the aim away from the angle sought.
    drag(wheel + Vec2(0, 180), {0, -180}, 60);
    scrollUntilAccepted();
    read("对准了");
    pull();
    waitForTable();
    EXPECT_FALSE(onTable(1));

    const double before = table().aim.yaw();
    // Uses the place kept from the lesson, because no hand shows it any more.
    drag(wheel, {0, 180});
    EXPECT_NE(table().aim.yaw(), before) << "the wheel works again";
}

TEST_F(Tutorial, AnAngleIsNotAskedForInAnotherLevel) {
    openLesson(2);
    hearHost("滚轮");
    table().main.BackToEnterLevel();
    // Picks another level than the one whose lesson was begun; its words and its marker on the
    // table must both stay away.
    shared().selectLevel = shared().iconIndex = 0;
    table().main.onClickStartGameBtn();
    player->wait(4);
    EXPECT_THAT(openScreenNames(), Not(Contains("GuideSp")));
    EXPECT_FALSE(sceneObject("guideDirTarget2/scaler").active());
    EXPECT_EQ(user().guideStatus.at(1), 0);
}

TEST_F(Tutorial, TheFirstWastedShotExplainsTheBudgetOnce) {
    enter({.rules = R"(budget="5")", .prefs = {{"firstLevelFull", 0}}});
    miss();
    EXPECT_EQ(countOpen("GuideSpUI2"), 0) << "the first stroke is free";
    miss();
    tap("GuideSpUI2/n8");
    miss();
    // Of three misses the first is free and the other two cost 1 each, so 5 becomes 3. The hint
    // opened at the second and must not open again at the third.
    EXPECT_EQ(budget(), "3");
    EXPECT_THAT(openScreenNames(), ElementsAre("GameUI"));
}

TEST_F(Tutorial, ACharactersStepCanWaitForAnActionBesideItsButton) {
    const Bundle shipped(shippedContent() / "Android/csv.bundle");
    Bundle::Files tables;
    // All the tables are copied, since the new bundle stands in for the whole shipped one and not
    // just for the guide.
    for (const std::string& name : shipped.names()) tables[name] = shipped.read(name);
    std::string& guide = tables.at("guide.csv");
    const size_t welcome = guide.find(",0|0,对话,");
    ASSERT_NE(welcome, std::string::npos);
    // Replaces the 4 characters of ",0|0" and keeps the rest of the row, so the greeting now waits
    // for ballBtn instead of its own button.
    guide.replace(welcome, 4, ",6|ballBtn");
    writeFile(dataFolder() / "Android/csv.bundle", Bundle::archive(tables));

    launch();
    read("欢迎");
    player->tap("GuideSp/ballBtn");
    read("拖动");
}

TEST_F(Tutorial, TheHintOfAWastedLastShotStandsWithTheFailureAndGoesWithTheLevel) {
    enter({.rules = R"(budget="1")", .prefs = {{"firstLevelFull", 0}}});
    miss();
    miss();
    // The free miss leaves the budget at 1 and the second spends it, so the hint and the failure
    // come from the same stroke. The hint must not hold the failure back, and leaving the level
    // closes both.
    EXPECT_THAT(openScreenNames(), ElementsAre("GameUI", "GuideSpUI2", "FailUI"));
    EXPECT_EQ(user().firstLevelFull, 1);
    tap("FailUI/backBtn");
    EXPECT_THAT(openScreenNames(), ElementsAre("EnterLevelUI"));
}

}  // namespace
