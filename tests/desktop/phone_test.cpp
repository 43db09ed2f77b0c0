// The desktop's SDK as the game meets it, by real touches, with no scene loaded.
#include "app/native_wiring.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/io/http.h"
#include "engine/ui/stage.h"
#include "framework/player_fixture.h"
#include "framework/resources/ui_package_loader.h"
#include "native/ads/ad_manager.h"
#include "native/android_manager.h"
#include "native/areas/tj_manager.h"
#include "native/sdk_manager.h"
#include "playtest/widgets.h"
#include "support/loopback_server.h"

namespace {
using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// What the game is told and how often it runs.
struct Witness : Behaviour {
    void update() override {
        ++updates;
        // Keeps the phase of the last update, so it still shows what the game saw before a sheet
        // stopped it.
        touch = Input::get().touch().phase;
    }
    void onApplicationFocus(bool focused) override { news.push_back(focused ? "focus" : "blur"); }
    void onApplicationPause(bool paused) override { news.push_back(paused ? "pause" : "resume"); }

    int updates = 0;
    TouchPhase touch = TouchPhase::None;
    std::vector<std::string> news;
};

// Joins a loaded player to the desktop's SDK. Tests call the game's managers, answer the sheet
// with tap and then look at the player, the interface or the data folder. kill stands for the game
// being ended and started again: whatever is seen after it must have come from a file.
struct DesktopPhone : PlayerFixture {
    DesktopPhone() { connect(); }
    // Fails a test that logged an exception it did not announce, even if its own checks all
    // passed.
    ~DesktopPhone() override { EXPECT_EQ(Log::get().exceptionCount(), expectedExceptions); }

    static void connect() {
        // The clock goes back to the same second after each kill, so order ids must differ by more
        // than their time.
        Clock::get().setUnixTime(1000);
        app::connectNativeServices("vivo");
        AndroidManager::Init();
    }
    void kill() {
        restart();
        load();
        connect();
    }

    void tap(const std::string& button) {
        // Lets a sheet that was just asked for appear before its button is looked up.
        frame();
        const Vec2 point = playtest::pointToTap("Desktop/card/" + button);
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }

    static Zr::ADManager& ads() { return *Zr::ADManager::Instance(); }
    // Null when no sheet is open, which tests use to see that one has closed or never came.
    static ui::Group* card() { return ui::Stage::get().root().find<ui::Group>("Desktop/card"); }
    static std::string tip() { return ui::Stage::get().root().at("Sprite/0/ui/n0").text(); }
    static std::string received() { return ui::Stage::get().root().at("Sprite/0/view/list/0/loader/txt").text(); }

    int expectedExceptions = 0;
};

TEST_F(DesktopPhone, ASheetStopsTheGameAndBothClocksUntilItIsClosed) {
    Witness& game = Scene::get().root().addChild("game").add<Witness>();
    int stageTouches = 0;
    ui::Stage::get().onTouchBegin.add([&] { ++stageTouches; });
    // The finger is already down when the sheet opens. The game must see that touch cancelled,
    // since its real end comes while the game stands still.
    touch(TouchPhase::Began, {5, 5});
    SDKManager::ShowPrivacy();
    run(0.1);
    EXPECT_EQ(game.touch, TouchPhase::Canceled);
    touch(TouchPhase::Ended, {5, 5});

    const auto progress = [&] {
        // Four things that must all stand still: the game's updates, both clocks, and the touches
        // that reach the stage.
        return std::tuple(game.updates, Clock::get().gameTime(), Clock::get().realTime(), stageTouches);
    };
    const auto before = progress();
    run(1);
    // The sheet has faded in fully during a second in which neither clock moved, so its own
    // animation does not depend on them.
    EXPECT_EQ(card()->alpha, 1);
    // The window's own comings and goings change nothing meanwhile.
    engine().setFocused(false);
    engine().setFocused(true);
    EXPECT_THAT(game.news, ElementsAre("blur", "pause"));

    tap("close");
    // Still equal after the tap on "close": the touch went to the sheet and was not counted by the
    // stage.
    EXPECT_EQ(progress(), before);
    EXPECT_THAT(game.news, ElementsAre("blur", "pause", "focus", "resume"));
    // The game moves again with the next frame, and by then the sheet is gone.
    frame();
    EXPECT_GT(Clock::get().gameTime(), std::get<1>(before));
    EXPECT_FALSE(card());
}

TEST_F(DesktopPhone, VideosAreWatchedOrSkippedOneAfterTheOther) {
    std::vector<bool> results;
    SDKManager::ShowInterstitial("pause");
    // An interstitial opens no sheet here, so the first one to tap belongs to the first video.
    EXPECT_FALSE(card());
    for (const char* placement : {"box_mfzs", "revive_video"})
        SDKManager::ShowVideo(placement, [&](bool watched) { results.push_back(watched); });

    tap("finish");
    // The second video follows at once, so the sound stays off until that one is answered too.
    EXPECT_TRUE(Audio::get().paused());
    tap("skip");
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_FALSE(Audio::get().paused());
}

TEST_F(DesktopPhone, OnlyPayingBringsDiamonds) {
    const auto product = row<game::ShopDiamondCSV>(2);
    const std::string name = fmt::format("{} 钻石", product.diamonds);
    const std::tuple<const char*, std::string, int> cases[] = {
        {"cancel", "支付取消", 0},
        {"fail", "支付失败", 0},
        {"pay", std::to_string(product.diamonds), product.diamonds}};
    for (const auto& [button, shown, diamonds] : cases) {
        ads().OrderPay(2);
        EXPECT_EQ(card()->at("product").text(), name);
        tap(button);
        EXPECT_EQ(diamonds > 0 ? received() : tip(), shown);
        EXPECT_EQ(user().diamond, diamonds);
        // The order is still listed after its diamonds have been credited, so the list has one
        // entry after "pay" and none after the other two.
        EXPECT_THAT(ads().GetLostPayList(), SizeIs(diamonds > 0));
        // The next case looks in the same places for its own tip or popup, so this one gets time
        // to pass.
        run(3);
    }
}

TEST_F(DesktopPhone, AnOrderWhoseAnswerWasLostIsCreditedOnceAfterARestart) {
    const int worth = row<game::ShopDiamondCSV>(1).diamonds;
    // Each round starts at the same time on the clock, which must not give an order id twice.
    for (int round = 1; round <= 2; ++round) {
        // Without ADManager's object, nobody takes the answer.
        AndroidManager::OrderPay(1);
        tap("pay");
        // The payment is in the book but was not credited, as if the game had died before the
        // answer came.
        kill();
        // The restart alone credits nothing: 0 diamonds in the first round, and in the second just
        // those of the first.
        EXPECT_EQ(user().diamond, (round - 1) * worth);
        UIPackageLoader::AddPackage("CommonUI");
        // This is the step that credits the order. The kill after it shows that the diamonds were
        // saved and that the order is off the list, so it cannot be credited again.
        ads().LostPayListUpdate();
        kill();
        EXPECT_EQ(user().diamond, round * worth);
        EXPECT_THAT(AndroidManager::GetLostPayList(), IsEmpty());
    }
}

TEST_F(DesktopPhone, APaymentThatCannotBeBookedFails) {
    // A folder under the book's name keeps the book from being written.
    std::filesystem::create_directory(dataFolder() / "orders.txt");
    ads().OrderPay(1);
    tap("pay");
    // The failed booking is logged as one exception, which the destructor would otherwise count
    // against the test.
    expectedExceptions = 1;
    EXPECT_EQ(tip(), "支付失败");
    EXPECT_EQ(user().diamond, 0);
    EXPECT_THAT(ads().GetLostPayList(), IsEmpty());
}

TEST_F(DesktopPhone, AnalyticsAreAppendedToAFile) {
    Zr::TjManager::Instance()->TJCustomEvent("ad_video_show", "pause");
    // The second event is sent after a restart, and both lines must be there: the file is added
    // to, not begun again.
    kill();
    Zr::TjManager::Instance()->TJCustomEvent("Level_pvp", {{"pvp_Win", "0"}});
    // The lines hold no spaces, so splitting the file into words gives one word for each event.
    EXPECT_THAT(words(readFile(dataFolder() / "analytics.jsonl").value()),
                ElementsAre(R"({"time":1000,"method":"TJCustomEvent","arguments":["ad_video_show","pause"]})",
                            R"({"time":1000,"method":"TJCustomEvent","arguments":["Level_pvp",{"pvp_Win":"0"}]})"));
}

TEST_F(DesktopPhone, ThePromotionIsFetchedOnceAtStartAndIsThereOnceItHasCome) {
    // The list has a Windows line ending, a blank line and spaces around an address; two clean
    // addresses must come out of it. Other paths get a 404.
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        if (request.path == "/sdk/icons.txt")
            return LoopbackServer::Reply{"https://a/1.png\r\n\n  https://a/2.png  \n"};
        if (request.path == "/sdk/push.xml") return LoopbackServer::Reply{"<root/>"};
        return LoopbackServer::Reply{.status = 404};
    });
    const JavaObject bridge = JavaObject::ofClass("com.orvanta.game.AndroidBridge");
    const auto config = [&] { return bridge.call<std::string>("nativeGetConfigString"); };
    app::connectNativeServices("common", server.url());
    EXPECT_EQ(AndroidManager::GetIconCount(), 0) << "nothing is waited for";
    EXPECT_EQ(config(), "");

    frame();
    ASSERT_TRUE(Http::get().waitUntilIdle());
    // Asking again sends no new request: the server has counted two in all, one for each file. An
    // index past the end gives an empty text.
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(AndroidManager::GetIconCount(), 2);
        EXPECT_EQ(AndroidManager::GetIconURL(1), "https://a/2.png");
        EXPECT_EQ(AndroidManager::GetIconURL(2), "");
        EXPECT_EQ(config(), "<root/>");
    }
    EXPECT_EQ(server.received().size(), 2);

    // Connecting again, this time to a port where nothing answers, must drop what the first server
    // sent.
    app::connectNativeServices("common", "http://127.0.0.1:1");
    frame();
    ASSERT_TRUE(Http::get().waitUntilIdle());
    EXPECT_EQ(AndroidManager::GetIconCount(), 0);
    EXPECT_EQ(config(), "");
}

}  // namespace
