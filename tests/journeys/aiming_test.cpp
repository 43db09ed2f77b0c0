// Playing a stroke by touch.
#include "engine/audio/audio.h"
#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "framework/event_manager.h"
#include "journeys/table_journey.h"
#include "match/table/rail_path.h"

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr const char* kOk = "Canvas/AllParent/InGame/OkBtn/Btn";

struct Aiming : TableJourney {
    // Waits a second after the gesture, so that a turn which goes on after the finger lifts is
    // counted too.
    double turnedBy(const std::function<void()>& gesture) {
        const double before = table().aim.yaw();
        gesture();
        player->wait(1);
        return turnBetween(before, table().aim.yaw());
    }
};

TEST_F(Aiming, APlayerPlacesAimsSetsSpinAndBreaksByTouchAlone) {
    begin(GAME_MODE::PRACTICE);
    EXPECT_FALSE(widget("GameUI/powerSlider"));
    // The target lies up the table, but only the sideways part of the drag is followed: x changes
    // and z stays on the line.
    drag(pixelOf(0, -13), pixelOf(5, 5));
    EXPECT_GT(spotOf(0).x, 1);
    EXPECT_EQ(spotOf(0).z, match::CUEBALL_START_POS.z) << "the break is played from behind the head line";
    player->tap(kOk);
    EXPECT_FALSE(widget(kOk));

    player->wait(0.5);
    player->tap("GameUI/ballBtn");
    const Vec2 centre = widget("GameUI/ballCenterView/joystick_center/bg").value().rect.centre();
    // The drag ends far below the ball's picture, so the spin has to stop at its limit of -1.
    drag(centre, centre + Vec2(0, 200));
    EXPECT_NEAR(table().aim.spinValues.y, -1, 0.01) << "full draw, and no more";
    player->tap("GameUI/ballCenterView/mask/mask");

    std::string heard;
    Audio::get().onPlay.add([&](const Sound& sound) { heard += sound.clip->name() + " "; });
    const Rect slider = widget("GameUI/powerSlider").value().rect;
    const Vec2 rest{slider.centre().x, slider.origin.y};
    // A press and release without any movement leaves the power at nothing.
    drag(rest, rest, 1);
    EXPECT_EQ(table().rack.strikeCount, 0) << "a release at the rest end strikes nothing";
    // The finger goes past the slider's end and 300 pixels aside, yet the power stops at 100. The
    // last argument keeps the touch down, so the text can be read before the stroke.
    drag(rest, rest + Vec2(300, slider.size.y + 50), 30, false);
    EXPECT_EQ(widget("GameUI/powerBar/powerTxt").value().text, "100");
    player->touch(TouchPhase::Ended, Input::get().touch().position);
    EXPECT_GE(table().balls.cue.body->speed(), 79);

    // The rail is reached only while the balls roll, so the sounds are compared after the table
    // has come to rest.
    awaitTurn();
    EXPECT_THAT(heard, testing::AllOf(HasSubstr("cueballHit"), HasSubstr("ballHit"), HasSubstr("railHit")));
    // The spin belongs to one stroke and is back at zero for the next.
    EXPECT_EQ(table().aim.spinValues, glm::dvec2(0));
}

TEST_F(Aiming, AThumbPressedBeyondTheBallGivesFullSpinAndOneTouchDrivesIt) {
    begin(GAME_MODE::PRACTICE);
    player->tap(kOk);
    player->wait(0.5);
    player->tap("GameUI/ballBtn");
    ui::Group& dial = table().gameui->mainView->at<ui::Group>("ballCenterView/joystick_center");
    const ui::Widget& thumb = dial.at("joystick/thumb");
    const Rect ball = widget("GameUI/ballCenterView/joystick_center/bg").value().rect;
    // The corner of the square around the round ball lies outside the ball itself, about 1.4 radii
    // from its centre.
    const Vec2 corner = ball.origin + Vec2(2, 2);
    const auto spin = [] { return table().aim.spinValues; };

    player->touch(TouchPhase::Began, corner);
    EXPECT_GT(glm::length(thumb.position), 150);
    EXPECT_NEAR(glm::length(spin()), 1, 1e-6) << "full spin, and no more";
    EXPECT_LT(spin().x, 0);
    EXPECT_GT(spin().y, 0) << "follow, to the left";
    player->touch(TouchPhase::Moved, corner + Vec2(1, 1));
    EXPECT_NEAR(glm::length(thumb.position), 100, 1e-3) << "a drag brings it back onto the ball's edge";

    // As a second finger would, past the driver's care for one touch.
    Input::get().report(TouchPhase::Began, ball.centre());
    // The second touch is at the centre. Had it been followed, the thumb would have left the edge.
    player->frame();
    EXPECT_NEAR(glm::length(thumb.position), 100, 1e-3) << "the touch that is tracked drives it alone";
    player->touch(TouchPhase::Ended, ball.centre());
    drag(ball.centre(), ball.centre(), 1);
    EXPECT_LT(glm::length(thumb.position), 2);

    // A plain shape on the ball takes the touch, and only its drag moves the thumb.
    dial.at<ui::Group>("bg").addNew<ui::Shape>("Shape").setSize({40, 40});
    const Vec2 before = thumb.position;
    const glm::dvec2 spinBefore = spin();
    player->touch(TouchPhase::Began, ball.origin + Vec2(4, 4));
    EXPECT_EQ(thumb.position, before);
    EXPECT_EQ(spin(), spinBefore);
    // The finger stays at the ball's left edge and moves 200 pixels down. The spin is draw because
    // the drag counts from where it began, not from where the finger is.
    player->touch(TouchPhase::Moved, ball.origin + Vec2(4, 204));
    player->touch(TouchPhase::Ended, ball.origin + Vec2(4, 204));
    EXPECT_NEAR(spin().y, -1, 0.01) << "full draw";
}

TEST_F(Aiming, TheWheelIsDeafForAMomentAfterTheTutorialGivesAControlBack) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {0, 0}}, {1, {0, 10}}});
    auto& wheel = table().gameui->mainView->at<ui::List>("dirBar/list");
    // Sets the list's position directly, without a touch, and returns the turn of the aim that
    // follows.
    const auto scroll = [&](double by) {
        return turnedBy([&] { wheel.setScrollPosition(wheel.scrollPosition() + by); });
    };
    EventManager::GetInstance().DispatchEvent("BackUIToOri");
    EXPECT_EQ(scroll(200), 0);
    player->wait(1);
    player->tap("GameUI/dirBar");
    // The wheel went 200 forward unheard and now 50 back. Counted from the place heard last that
    // is a step of +150, so the turn is positive; counted from the unheard place it would be
    // negative.
    EXPECT_GT(scroll(-50), 0) << "the step is taken from where the wheel was heard last";
}

TEST_F(Aiming, DragsCircleTheBallAndTheWheelTurnsFinely) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {0, 0}}, {1, {0, 10}}});
    // On the screen x grows upwards and z to the left, so both drags go to the right. They turn
    // the aim opposite ways because they pass on opposite sides of the cue ball.
    EXPECT_GT(turnedBy([&] { drag(pixelOf(6, 4), pixelOf(6, -4)); }), 5) << "to the right above the ball";
    EXPECT_LT(turnedBy([&] { drag(pixelOf(-6, 4), pixelOf(-6, -4)); }), -5) << "to the right below it";

    const Vec2 wheel = widget("GameUI/dirBar").value().rect.centre();
    // The finger leaves the wheel and travels 200 pixels left and 250 up, but the touch still
    // belongs to the wheel and turns the aim by its small steps.
    const double fine = turnedBy([&] { drag(wheel, wheel + Vec2(-200, -250)); });
    EXPECT_GT(fine, 0.5);
    EXPECT_LT(fine, 5) << "a drag that began on a control is no drag on the table";
}

TEST_F(Aiming, ATapAimsAtABallsCentreOrAtTheCloth) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {0, 0}}, {1, {8, 8}}});
    const auto tapAt = [&](double x, double z, int frames) {
        return turnedBy([&] { drag(pixelOf(x, z), pixelOf(x, z), frames); });
    };
    EXPECT_EQ(tapAt(8.5, 7.5, 20), 0) << "held too long";
    // Yaw 0 points along z and 90 along x, so the ball at (8, 8) lies at 45. The tapped point
    // itself would give about 48.6, so the exact 45 shows that the ball's centre was taken.
    EXPECT_NEAR(tapAt(8.5, 7.5, 2), 45, 1e-6);
    // From 45 the aim goes on to the cloth at (8, 0), which lies at 90: another 45, but only as
    // exact as the pixel tapped.
    EXPECT_NEAR(tapAt(8, 0, 2), 45, 1);
}

TEST_F(Aiming, ThePlayerAimsOnTheFirstTryWhileTheLevelsAutoAimHoldsItsLine) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {0, 0}}, {1, {8, 8}}, {2, {0, 10}}});
    // The frame lets the held yaw of -90 take effect before the player's gesture.
    const auto holdFoundLine = [&] {
        table().aim.holdFoundYaw(-90);
        player->frame();
    };
    holdFoundLine();
    drag(pixelOf(8.5, 7.5), pixelOf(8.5, 7.5), 2);
    EXPECT_NEAR(table().aim.yaw(), 45, 1e-6) << "a tap on a ball";

    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"a drag", [&] { drag(pixelOf(6, 4), pixelOf(6, -4)); }},
        {"a step of the wheel", [&] { table().aim.SmallChangeAngel(10); }},
    };
    for (const auto& [what, gesture] : gestures) {
        holdFoundLine();
        gesture();
        // Ball 2 lies straight along z, at yaw 0. If the found line were still held, the aim would
        // not come to it.
        table().aim.resetCueAndCamDirection(&table().balls.numbered(2));
        EXPECT_NEAR(table().aim.yaw(), 0, 1e-6) << "after " << what << " the found line is no longer held";
    }
}

TEST_F(Aiming, AFlickKeepsTurningExceptInTheTopView) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {0, 0}}, {1, {0, 10}}});
    for (const bool topView : {true, false}) {
        // A drag of only 15 frames still has speed when it is released.
        drag(pixelOf(6, 6), pixelOf(6, -6), 15);
        player->wait(0.3);
        // An empty gesture measures just the turn that goes on by itself: under 0.1 in the top
        // view, more in the other one.
        EXPECT_EQ(std::abs(turnedBy([] {})) < 0.1, topView);
        table().cameras.onClickCameraBtn();
    }
}

TEST_F(Aiming, TheCueShadowFollowsTheTipAsideOnlyWhileTheSpinPanelIsOpen) {
    begin(GAME_MODE::PRACTICE);
    arrange({{0, {0, 0}}, {1, {0, 10}}});
    const Node& shadow = sceneObject("cueParent/cueShadow");
    // Runs a frame after setting the spin, since the shadow is placed during the frame.
    const auto asideAfter = [&](double spin) {
        playtest::spin(spin, 0);
        player->frame();
        return shadow.localPosition().x;
    };
    table().aim.onClickSpinBtn();
    const double aside = asideAfter(1);
    EXPECT_NEAR(aside, -1.0 / 3, 1e-6);
    table().aim.onClickSpinBtn();
    // With the panel closed a spin to the other side leaves the shadow where it was, at -1/3.
    EXPECT_EQ(asideAfter(-1), aside);
    table().aim.resetSpinControl();
    EXPECT_EQ(asideAfter(0), 0);
}

TEST_F(Aiming, TheGuideWarnsOfABallThatMayNotBePlayed) {
    begin(GAME_MODE::NINE_BALL, MODE_TYPE::TWO_PLAYER);
    arrange({{0, {0, 0}}, {1, {0, 10}}, {9, {8, 0}}});
    // Ball 1 is the lowest on the table and has to be hit first. At yaw 90 the cue ball would meet
    // the nine, at 0 ball 1, and at 180 nothing at all.
    for (const auto& [yaw, red] : {std::pair{90, true}, {0, false}, {180, false}}) {
        playtest::aim(*player, yaw);
        EXPECT_EQ(sceneObject("guideColRing/mesh1").activeInScene(), red) << yaw;
        EXPECT_EQ(sceneObject("guideDirTarget/scaler/mesh").activeInScene(), yaw == 0) << yaw;
    }
}

TEST_F(Aiming, NoControlCoversTheClothOnAnyScreen) {
    begin(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
    // Takes the cloth and a square around each pocket as the played area, and fails for each
    // widget that the filter picks out and that overlaps it.
    const auto expectClear = [&](int width, const std::function<bool(const playtest::WidgetInfo&)>& counts) {
        Device::get().screenSize = {width, 720};
        player->frame();
        // Top left is (13, 26) and bottom right (-13, -26), since x grows upwards and z to the
        // left. The second value is a size, not a corner.
        std::vector<Rect> played{{pixelOf(13, 26), pixelOf(-13, -26) - pixelOf(13, 26)}};
        for (const Vec3& pocket : table().furniture.holesTriggerPos) {
            // The pocket's radius in pixels, measured on the screen, so it follows the camera at
            // each width.
            const Vec2 rim(glm::length(pixelOf(pocket.x, pocket.z + match::kHoleRadius) - pixelOf(pocket.x, pocket.z)));
            played.push_back({pixelOf(pocket.x, pocket.z) - rim, 2.0f * rim});
        }
        for (const auto& each : playtest::visibleWidgets()) {
            if (!counts(each)) continue;
            for (const Rect& part : played)
                EXPECT_TRUE(each.rect.intersect(part).empty()) << each.path << " at " << width;
        }
    };
    for (const bool inHand : {true, false}) {
        for (const int width : {960, 1280, 1680}) expectClear(width, [](const auto& each) { return each.tappable; });
        // Confirms the placement after the first pass, so that the second pass sees the controls
        // of a ball in play.
        if (inHand) player->tap(kOk);
    }

    // The item panel rises beside the table. Only its backdrop, which closes it, lies over the table.
    player->tap("GameUI/itemBtn");
    for (const int width : {960, 1280, 1680}) {
        expectClear(width, [](const auto& each) {
            return each.path.starts_with("GameUI/ItemView/") && !each.path.starts_with("GameUI/ItemView/bg");
        });
    }
    // Without an open panel the loop above would find no widgets and pass on nothing.
    EXPECT_TRUE(widget("GameUI/ItemView/LongLineItem").value().tappable);
}

TEST_F(Aiming, TheSideColumnsKeepBesideTheTableOnAnyScreen) {
    // The layout is 1080 units high on a screen of 720 pixels, so one pixel is 1.5 units. The
    // widest gap allowed, 50 units, is about 33 pixels.
    constexpr float kUnitsPerPixel = 1080.0f / 720, kMostGap = 50;
    begin(GAME_MODE::EIGHT_BALL, MODE_TYPE::SINGLE_PLAYER);
    player->tap(kOk);
    const auto frameAt = [&](int width) {
        Device::get().screenSize = {width, 720};
        player->wait(0.1);
        const Rect frame = table().cameras.frameOnScreen();
        return Rect{frame.origin * kUnitsPerPixel, frame.size * kUnitsPerPixel};
    };
    const auto unitsOf = [&](const char* path) {
        const Rect rect = widget(path).value().rect;
        return Rect{rect.origin * kUnitsPerPixel, rect.size * kUnitsPerPixel};
    };

    for (const int width : {960, 1280, 1680}) {
        const Rect frame = frameAt(width);
        // A negative gap means that the column overlaps the table's frame.
        const float leftGap = frame.origin.x - unitsOf("GameUI/powerBarBg").end().x;
        const float rightGap = unitsOf("GameUI/dirBar/0").origin.x - frame.end().x;
        for (const float gap : {leftGap, rightGap}) {
            EXPECT_GE(gap, 0) << width;
            EXPECT_LE(gap, kMostGap) << "the column keeps to the table at " << width;
        }
    }
}

}  // namespace
