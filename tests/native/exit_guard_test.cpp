// The game's own exit panel, and the developer's keys that drive the SDK's exit dialog.
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/ui/package.h"
#include "engine/ui/stage.h"
#include "native/areas/pay_manager.h"
#include "native/components/exit_panel.h"
#include "native/components/test.h"
#include "native/sdk_fixture.h"
#include "native/sdk_manager.h"
#include "playtest/widgets.h"

namespace {
using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Builds the Canvas from its package and binds an ExitPanel to the group inside it. The panel is
// optional because it can be made only once that canvas exists.
struct ExitGuard : SdkFixture {
    ExitGuard() {
        UIPackageLoader::AddPackage("Canvas");
        ui::Group& canvas = ui::Stage::get().root().add(ui::Packages::get().create("Canvas", "Canvas"));
        // The paths used by panelShown and tap start at this name.
        canvas.name = "Canvas";
        canvas.fillParent();
        panel.emplace(canvas.at<ui::Group>("ExitPanel"));
        frame();
    }

    static bool panelShown() { return ui::Stage::get().root().at("Canvas/ExitPanel").visible; }
    void tap(const std::string& path) {
        const Vec2 point = playtest::pointToTap(path);
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }
    void press(Key key) {
        // The key is reported first, so that the frame that follows is the one in which components
        // see it.
        Input::get().report(key);
        frame();
    }
    // Counts matches rather than lines. The log is not emptied between presses, so the test
    // expects running totals: 1 after the first dialog, 2 after the next.
    int linesWith(std::string_view text) const {
        int lines = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++lines;
        return lines;
    }

    std::optional<ExitPanel> panel;
};

TEST_F(ExitGuard, ThePanelShowsOnlyWhereTheSdkHasNoDialogAndItsButtonsAnswer) {
    java->results["isSupportExit"] = true;
    Zr::PayManager::Instance()->ShowExitPanel();
    frame();
    EXPECT_FALSE(panelShown());
    EXPECT_THAT(java->takeCalls(), Contains("AndroidBridge.openExitGame()"));

    java->results["isSupportExit"] = false;
    Zr::PayManager::Instance()->ShowExitPanel();
    frame();
    EXPECT_TRUE(panelShown());
    EXPECT_THAT(java->takeCalls(), Not(Contains("AndroidBridge.openExitGame()")));
    tap("Canvas/ExitPanel/BG/CancelBtn");
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(Device::get().quitRequested);

    // Cancelling leaves the panel free to open again, with no call to RevertExitStatus between.
    Zr::PayManager::Instance()->ShowExitPanel();
    frame();
    tap("Canvas/ExitPanel/BG/SureBtn");
    EXPECT_TRUE(Device::get().quitRequested);
}

TEST_F(ExitGuard, QAsksForTheExitDialogOnceUntilRLetsItBeAskedAgain) {
    // The leading :: is needed: inside a fixture, plain Test means testing::Test, from which the
    // fixture derives.
    Scene::get().root().addChild("developer").add<::Test>();
    frame();
    java->results["isSupportExit"] = false;
    press(Key::Q);
    press(Key::Q);
    EXPECT_EQ(linesWith("是否已经打开退出：true"), 1) << "the guard holds the second";
    press(Key::R);
    EXPECT_EQ(linesWith("还原设置"), 1);
    EXPECT_FALSE(SDKManager::GetExitStatus());
    press(Key::Q);
    EXPECT_EQ(linesWith("是否已经打开退出：true"), 2);

    press(Key::R);
    // Drops the calls made so far, so that openExitGame below can come only from the next Q.
    java->takeCalls();
    java->results["isSupportExit"] = true;
    press(Key::Q);
    // The text is searched without its value, so a line saying anything but true would be counted
    // too.
    EXPECT_EQ(linesWith("是否已经打开退出"), 2) << "the SDK's own dialog opens instead";
    EXPECT_THAT(java->takeCalls(), Contains("AndroidBridge.openExitGame()"));
    press(Key::P);
    EXPECT_THAT(java->takeCalls(), Not(Contains(HasSubstr("Exit"))));
}

}  // namespace
