// What the game's arithmetic expects of the shipped layout of the heads-up display.
#include <gtest/gtest.h>

#include "engine/core/device.h"
#include "engine/ui/package.h"
#include "engine/ui/slider.h"
#include "engine/ui/stage.h"
#include "framework/resources/ui_package_loader.h"
#include "support/test_engine.h"

using namespace engine;
using namespace engine::ui;

namespace {

// TestEngine is a base, so it is built before the constructor's body runs and the packages have an
// engine to load into.
class DisplayLayout : public testing::Test, public TestEngine {
protected:
    DisplayLayout() {
        for (const char* package : {"Icon", "CommonUI", "GameUI", "Canvas"}) UIPackageLoader::AddPackage(package);
        view = &open("GameUI");
        resize(1920);
    }

    static Group& open(const char* name) { return Stage::get().root().add(Packages::get().create(name, name)); }

    /// At this height a pixel is a unit.
    void resize(int width) {
        // The frame lets the layout follow the new size before a test asks where anything is.
        Device::get().screenSize = {width, 1080};
        frame();
    }

    Group* view;
};

TEST_F(DisplayLayout, LeavesTheTableToTheFingerEvenUnderMessages) {
    // The lanes at both sides are left out: at a width of 1440 the columns run from 164 to below
    // 1276. The points are 8 apart, so a smaller widget could slip between them.
    constexpr int kLane = 164, kTop = 150, kBottom = 1000, kStep = 8;
    open("Canvas");
    // All four messages are started together, and half a second later they are tested at once.
    for (const char* message : {"t0", "t1", "t2", "t3"}) view->transition(message).play();
    run(0.5);

    for (const int width : {1440, 1920, 2520}) {
        resize(width);
        for (int y = kTop; y < kBottom; y += kStep) {
            for (int x = kLane; x < width - kLane; x += kStep) {
                const Widget* hit = Stage::get().hitTest(Vec2(x, y));
                // No hit means that no widget takes the touch. The path in the message is read
                // just on failure, when there is a widget to name.
                ASSERT_EQ(hit, nullptr) << hit->path() << " at " << x << ", " << y << " of " << width;
            }
        }
    }
}

TEST_F(DisplayLayout, PowerIsTheSameWherePressedAndWhereDragged) {
    auto& slider = view->at<Slider>("powerSlider");
    const auto along = [&](float share) { return slider.localToRoot(slider.size() * Vec2(0.5f, share)); };

    // The ends lie outside the slider, a tenth above and a twentieth below, and must count as 0
    // and 100; 0.6 gives 60.
    for (const float pressed : {-0.1f, 0.0f, 0.6f, 1.05f}) {
        touch(TouchPhase::Began, along(pressed));
        EXPECT_NEAR(slider.value(), std::clamp(pressed, 0.0f, 1.0f) * 100, 0.01) << pressed;
        // A drag sets the value by where the finger is, not by how far it moved: a quarter of the
        // way down gives 25 from each starting point.
        touch(TouchPhase::Moved, along(0.25f));
        EXPECT_NEAR(slider.value(), 25, 0.01) << pressed;
        touch(TouchPhase::Ended, along(0.25f));
    }
}

TEST_F(DisplayLayout, TheSpinThumbRestsInTheMiddleOfItsBall) {
    resize(1440);
    view->controller("c1").setPage(1);
    const auto& dial = view->at<Group>("ballCenterView/joystick_center");
    const Widget& ball = dial.at("bg");
    const Vec2 middle = ball.localToRoot(ball.area().centre());

    // The sum follows the thumb's resting place from the dial's corner, and is compared exactly.
    EXPECT_EQ(middle, dial.position + dial.at("joystick").position + dial.at("joystick/thumb").size() / 2.0f);
    EXPECT_EQ(Stage::get().hitTest(middle)->parent(), &ball);
    EXPECT_EQ(Stage::get().hitTest({10, 10}), &view->at("ballCenterView/mask/mask"));
}

}  // namespace
