/*
 * Checks when an ad opens, who hears its result, and what happens to the sound meanwhile. A
 * request goes out through SDKManager or ads(), the fixture's java object records the call, and a
 * text such as a#true comes back through answer(). The pause state of Audio is shared by all
 * requests, so the tests look at it between one answer and the next.
 */
#include "engine/audio/audio.h"
#include "engine/core/device.h"
#include "engine/ui/stage.h"
#include "native/sdk_fixture.h"
#include "native/sdk_manager.h"

namespace {
using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Ads : SdkFixture {
    void show(const std::string& placement) {
        SDKManager::ShowVideo(placement, [this](bool watched) { results.push_back(watched); });
    }
    void finish(const std::string& text) { answer("ADManager", "VideoCallBack", text); }
    static bool silent() { return Audio::get().paused(); }

    std::vector<bool> results;
};

TEST_F(Ads, AnswerAtOnceWhenThereIsNoVideoToShow) {
    // The common channel counts as watched even offline with nothing loaded, while vivo gets false
    // as soon as either the network or the ad is missing.
    const struct {
        const char* channel;
        bool online, loaded, watched;
    } cases[] = {
        {"common", false, false, true},
        {"sucai", true, true, true},
        {"vivo", false, true, false},
        {"vivo", true, false, false},
    };
    for (const auto& c : cases) {
        java->results = {{"getChannel", c.channel}, {"isAdReady", c.loaded}};
        Device::get().networkReachable = c.online;
        EXPECT_EQ(SDKManager::IsAdReady("box_mfzs"), c.watched) << c.channel;
        show("box_mfzs");
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(c.watched)) << c.channel;
        EXPECT_THAT(java->takeCalls(), Not(Contains(HasSubstr("openAd"))));
        EXPECT_FALSE(silent());
    }
}

TEST_F(Ads, ReportTheFirstAnswerOnlyAndAreSilentUntilThen) {
    // Fields are split at #: the placement, then the result in small or capital letters. A missing
    // result counts as false, but an unknown word such as perhaps is no answer and leaves the
    // request open.
    const std::pair<const char*, bool> cases[] = {
        {"a#true#1000#sid#agent#video#more", true}, {"a#TRUE", true}, {"a#false", false}, {"a", false}};
    for (const auto& [text, watched] : cases) {
        show("a");
        finish("other#true");
        finish("a#perhaps");
        EXPECT_TRUE(silent());
        EXPECT_THAT(results, IsEmpty());
        finish(text);
        finish("a#true");
        EXPECT_FALSE(silent());
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(watched)) << text;
    }
}

TEST_F(Ads, ThatOverlapRestoreTheAudioAfterTheLastAnswer) {
    for (const bool pausedBefore : {false, true}) {
        Audio::get().setPaused(pausedBefore);
        show("a");
        show("b");
        show("a");
        // One answer serves both requests for a, hence true twice; b is still open and keeps the
        // sound off.
        finish("a#true");
        EXPECT_TRUE(silent());
        finish("b#false");
        EXPECT_EQ(silent(), pausedBefore);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(true, true, false));
    }
}

TEST_F(Ads, CallbacksMayReopenTheirPlacementOrFailWithoutHarmToOthers) {
    SDKManager::ShowVideo("a", [] { throw std::runtime_error("the screen has gone"); });
    SDKManager::ShowVideo("a", [this] { show("a"); });
    // The throw must not stop the second callback, and the request which that callback makes must
    // wait for the next answer: it gets false, not this true.
    finish("a#true");
    EXPECT_TRUE(silent());
    finish("a#false");
    EXPECT_FALSE(silent());
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(Ads, OverAWidgetWaitUntilReadyAndGetItsPixels) {
    // 1280 x 720 pixels show 1920 x 1080 units.
    ui::Group& slot = ui::Stage::get().root().addNew("slot");
    slot.position = {301, 151};
    slot.setSize({601, 451});
    // Units shrink by 1280 / 1920 = 2/3 and the fraction is dropped: 601 x 451 gives 400 x 300,
    // and 301, 151 gives 200, 100. Size goes before position.
    const std::string opened = "AndroidBridge.openYsAd('a', 400, 300, 200, 100, 1)";

    java->results["isAdReady"] = false;
    ads().OpenYsAdWhenReady(slot, "a");
    // Asking twice while waiting still opens one ad, and CloseAd withdraws a waiting request.
    ads().OpenYsAdWhenReady(slot, "a");
    ads().OpenYsAdWhenReady(slot, "closed");
    ads().CloseAd("closed");
    run(2.5);
    java->results["isAdReady"] = true;
    run(2);
    EXPECT_THAT(java->takeCalls(), testing::AllOf(Contains(opened), Contains(HasSubstr("openYsAd")).Times(1)));

    // Once ready, each call opens straight away, so two calls give two ads; the group outside the
    // stage adds none.
    ads().OpenYsAdWhenReady(slot, "a");
    ads().OpenYsAdWhenReady(slot, "a");
    ads().OpenYsAd(ui::Group(), "off the stage");
    EXPECT_THAT(java->takeCalls(), Contains(HasSubstr("openYsAd")).Times(2));
}

TEST_F(Ads, TheGamesOwnExitPanelOpensOnceAndOnlyWhereTheSdkHasNone) {
    int panels = 0;
    const auto exit = [&] { SDKManager::ShowExitGame([&] { ++panels; }); };
    exit();
    exit();
    EXPECT_EQ(panels, 1);

    // Without this the guard alone would keep panels at 1, and the test would not show that the
    // SDK's dialog took over.
    SDKManager::RevertExitStatus();
    java->results["isSupportExit"] = true;
    exit();
    exit();
    EXPECT_EQ(panels, 1);
    EXPECT_THAT(java->takeCalls(), Contains("AndroidBridge.openExitGame()").Times(2));
}

}  // namespace
