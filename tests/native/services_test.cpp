// The smaller managers, the scene components, and answers that nobody would send on purpose.
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/ui/stage.h"
#include "framework/sound/sound_manager.h"
#include "native/areas/cash_manager.h"
#include "native/areas/pay_manager.h"
#include "native/areas/social_manager.h"
#include "native/areas/xyx_manager.h"
#include "native/components/ga_init.h"
#include "native/components/sdk_buttons.h"
#include "native/sdk_fixture.h"
#include "native/sdk_manager.h"
#include "support/mutator.h"

namespace {
using namespace engine;
using namespace Zr;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Three items lie among a comment and loose text, which must not count as items, while the video
// list is empty. The CDATA lets the click address hold a bare "&".
constexpr const char* kPushConfig = R"(<?xml version="1.0"?><root>
    <extraparam><adShow>show</adShow><adClick><![CDATA[click?a&b]]></adClick></extraparam>
    <adlist><a icon="0" image="i" linkUrl="l" open="url" param="p"/><!-- --><b icon="1"/>text<c icon="2"/></adlist>
    <videolist/></root>)";

struct Services : SdkFixture {
    template <class T>
    static T& component(const std::string& xml) {
        // Each call adds a new holder, so a component made earlier stays in the scene beside the
        // new one.
        return Scene::get().root().addChild("holder").add<T>(Element::parse(xml, "test"));
    }
    static ui::Widget& widget(const std::string& name) { return ui::Stage::get().root().addNew(name); }
};

// Each request is made once and then gets several answers. Malformed ones must leave it waiting,
// the first good one must settle it, and a later one must find nobody waiting, so `got` ends with
// exactly one entry for each request.
TEST_F(Services, RequestsIgnoreMalformedAnswersAndTakeOneGoodOne) {
    std::vector<std::string> got;
    const auto note = [&](const auto& a, const auto& b) { got.push_back(fmt::format("{} {}", a, b)); };
    PayManager::Instance()->OrderPay(1, note);
    CashManager::Instance()->GetRedPacketInfo(note);
    SocialManager::Instance()->Login(1, [&](bool ok) { note("login", ok); });
    SocialManager::Instance()->GetUserInfo(
        1, [&](bool ok, const SocialUserInfo& info) { note(ok, info.GetNickName() + "/" + info.GetAccessToken()); });

    // "x#data" has no number and "7" has no data, so "-7#data" is the first to count and is noted
    // as "data -7". "8#again" comes after the request is settled.
    for (const char* text : {"x#data", "7", "-7#data", "8#again"}) answer("PayManager", "PayCheckCallBack", text);
    for (const char* text : {"info#0", "info#x#0", "again#x#1"}) answer("CashManager", "GetCashInfoCallBack", text);
    // "True" already settles the login, as false, because only the exact "true" means success; the
    // "true" after it changes nothing.
    for (const char* text : {"True", "true"}) answer("SocialManager", "LoginCallBack", text);
    answer("SocialManager", "NoSuchMethod", "secret");
    answer("Nobody", "GetUserInfoCallBack", "secret");
    // The first lacks its "#true" and the second its closing brace. The third is taken although
    // "odd" has no value: that entry is passed over, and the name and token around it are still
    // read.
    for (const char* text :
         {"{accesstoken=secret}", "{#true", "{nickname = Al, odd, accesstoken=secret}#true", "{}#true"})
        answer("SocialManager", "GetUserInfoCallBack", text);

    EXPECT_THAT(got, ElementsAre("data -7", "true info", "login false", "true Al/secret"));
    EXPECT_THAT(log, HasSubstr("GetUserInfoCallBack: the SDK's answer is malformed"));
    // Tokens came in good answers, in malformed ones and in ones that had no receiver; none of
    // them may be quoted in the log.
    EXPECT_THAT(log, Not(HasSubstr("secret")));
}

TEST_F(Services, AnEventFromTheSdkIsDispatchedUnlessItLacksItsData) {
    int refreshes = 0;
    EventManager::GetInstance().AddEventListener(EventSet::REFRESH_MONEY, [&] { ++refreshes; });
    answer("AndroidManager", "PayCheckCallBack", EventSet::REFRESH_MONEY);
    EXPECT_EQ(refreshes, 1);

    // Created before the snapshot, so that anything it stores at its start is not mistaken for a
    // change made by the event.
    SoundManager::Instance();
    frame();
    const auto saved = prefs().all();
    // This event needs a value that the SDK's text does not carry, so it must be logged and
    // dropped without touching the saved settings.
    answer("AndroidManager", "PayCheckCallBack", EventSet::SOUND_MUSIC);
    EXPECT_THAT(log, HasSubstr("SOUND_MUSIC without the data"));
    EXPECT_EQ(prefs().all(), saved);
}

TEST_F(Services, PromotionsComeInOrderAndThenByChanceButNeverTwiceRunning) {
    java->results["nativeGetConfigString"] = kPushConfig;
    XyxManager& xyx = *XyxManager::Instance();
    EXPECT_TRUE(xyx.IsHaveIconPushItem());
    EXPECT_FALSE(xyx.IsHaveHotPushItem());
    EXPECT_EQ(xyx.GetPushData(2, kIconList).icon, "2");
    EXPECT_EQ(xyx.GetPushData(1, kIconList).adClickUrl, "click?a&b");

    std::string picks;
    for (int i = 0; i < 60; ++i) {
        const int index = xyx.GetEnablePushIndex(kIconList);
        // Hands the index back. Without this the list would run dry after three picks, as the end
        // of this test shows.
        xyx.PushToEnablePushData(index, kIconList);
        picks += std::to_string(index);
    }
    EXPECT_TRUE(picks.starts_with("012"));
    // Going round in order gives 012012, which never holds "210", so finding it shows that the
    // order is left after the first round.
    EXPECT_THAT(picks, HasSubstr("210"));
    EXPECT_EQ(std::ranges::adjacent_find(picks), picks.end()) << picks;

    // Loading starts the list afresh and in order. As nothing is handed back this time, the fourth
    // request gets -1.
    xyx.LoadRemoteData();
    for (const int expected : {0, 1, 2, -1}) EXPECT_EQ(xyx.GetEnablePushIndex(kIconList), expected);
}

TEST_F(Services, ErrorsInTheLogAreCountedOnceEachWithoutTheirText) {
    // Two components come and go before the error. Counting must outlast them both, and must not
    // be doubled because there were two.
    for (int scenes = 0; scenes < 2; ++scenes) {
        Node& holder = Scene::get().root().addChild("GA");
        holder.add<GAInit>();
        holder.destroy();
        frame();
    }
    // Drops the calls made during the set-up, so that the exact match below sees only what the two
    // log lines cause.
    java->takeCalls();
    logWarning("a warning");
    logError("an error");
    EXPECT_THAT(java->takeCalls(), ElementsAre("Analytics.designEvent('Exception')"));
}

TEST_F(Services, CanvasButtonsFollowTheChannelAndTheVideo) {
    const ui::Widget& feedback = widget("feedback");
    const ui::Widget& more = widget("more");
    for (const std::string channel : {"vivo", "oppo"}) {
        // The components of the previous channel have hidden widgets, so all are shown again
        // before the next channel is tried.
        for (const auto& each : ui::Stage::get().root().children()) each->visible = true;
        java->results["getChannel"] = channel;
        component<FeedBack>(R"(<feedBack view="feedback" btn="feedback" panel="more"/>)");
        component<MoreGame>(R"(<moreGame view="more" btn="more"/>)");
        frame();
        EXPECT_EQ(feedback.visible, channel == "vivo");
        EXPECT_EQ(more.visible, channel == "oppo");
    }

    const ui::Widget& video = widget("video");
    const ui::Widget& badge = widget("badge");
    component<VideoWait>(R"(<videoWait mainButton="video" adImage="badge" targetLevel="5"/>)").CheckPlacement("a", 5);
    // Set before both refreshes. "other" must then change nothing, because the component watches
    // "a", while the refresh of "a" swaps the button for the badge.
    java->results["isAdReady"] = false;
    SDKManager::RefreshVideoPlacement("other", 6);
    EXPECT_TRUE(video.visible && !badge.visible);
    SDKManager::RefreshVideoPlacement("a", 6);
    EXPECT_TRUE(!video.visible && badge.visible);
}

// Each round opens new requests, so that the answers find callbacks waiting, and sends one mutated
// text to every receiver, whichever of them its seed was meant for.
TEST_F(Services, MutatedAnswersRaiseNothing) {
    const struct {
        const char* object;
        const char* method;
    } receivers[] = {
        {"ADManager", "VideoCallBack"},         {"ADManager", "AdClicked"},
        {"PayManager", "PayCheckCallBack"},     {"CashManager", "GetCashInfoCallBack"},
        {"SocialManager", "LoginCallBack"},     {"SocialManager", "GetUserInfoCallBack"},
        {"AndroidManager", "PayCheckCallBack"},
    };
    Mutator mutator(
        {"a#true#1000#sid#agent#video", "0#data", "info#x#0", "{openid=1, nickname = Al}#true", "SOUND_MUSIC"});
    SoundManager::Instance();
    const auto saved = prefs().all();
    for (int i = mutationCount(); i > 0; --i) {
        // The callback reads a field, so that a damaged value would also be met at the point where
        // a game would use it.
        ads().OpenAd("a", [](ADResult, const ADParam& param) { param.GetEcpm(); });
        PayManager::Instance()->OrderPay(1, [] {});
        CashManager::Instance()->GetRedPacketInfo([] {});
        SocialManager::Instance()->GetUserInfo(1, [] {});
        const std::string text = mutator.next();
        for (const auto& to : receivers) JavaBridge::get().send(to.object, to.method, text);
        frame();
        // Emptied in each round, or the notes would grow through the whole run.
        java->takeCalls();
    }
    // However the mutated answers left the ad, a last well-formed one must not leave the sound
    // paused.
    answer("ADManager", "VideoCallBack", "a#false");
    EXPECT_FALSE(Audio::get().paused());
    EXPECT_EQ(prefs().all(), saved);
    EXPECT_EQ(Log::get().exceptionCount(), 0);
}

// Each batch is paid for through the callback, the game is killed, and the same orders are then
// offered again as lost ones. The diamonds must stay as they were.
TEST_F(Services, MutatedOrdersAreNeverCreditedTwice) {
    constexpr int kBatch = 250;
    Mutator mutator({"PaySuccess$1|order-1", "PaySuccess$3| order-2 ", "PaySuccess$2|order-3$more", "PayFail$2"});
    size_t credited = 0;
    // Counts down in whole batches, so the number of orders is rounded up: 600 mutations would
    // make three batches, 750 orders.
    for (int left = mutationCount(); left > 0; left -= kBatch) {
        // Each batch starts from empty preferences, so that nothing stored by an earlier one can
        // hide a second credit in this one.
        prefs().removeAll();
        relaunch();
        kill();
        JavaStrings payloads;
        for (int i = 0; i < kBatch; ++i) {
            const std::string text = mutator.next();
            JavaBridge::get().send("ADManager", "PayCallBack", text);
            // The SDK lists an order as the payload of its answer, which ends at the next "$".
            const std::vector<std::string> parts = engine::split(text, '$');
            // "PaySuccess$2|order-3$more" splits into three parts and gives the payload
            // "2|order-3". Texts whose first part has been damaged are not offered again.
            if (parts.size() > 1 && parts[0] == "PaySuccess") payloads.push_back(parts[1]);
        }
        frame();
        credited += std::exchange(received, {}).size();
        ASSERT_EQ(Log::get().exceptionCount(), 0);

        const int diamonds = user().diamond;
        kill();
        // Must follow `kill`, which replaces the object that `java` points to.
        java->results["getPayList"] = payloads;
        ads().LostPayListUpdate();
        ASSERT_EQ(user().diamond, diamonds);
    }
    // Without this the test would also pass if no order were ever credited.
    EXPECT_GT(credited, 0);
}

TEST_F(Services, MutatedPushConfigurationsOfferOnlyItemsThatExist) {
    Mutator mutator({kPushConfig});
    XyxManager& xyx = *XyxManager::Instance();
    int offered = 0;
    for (int i = mutationCount(); i > 0; --i) {
        java->results["nativeGetConfigString"] = mutator.next();
        xyx.LoadRemoteData();
        for (const char* list : {kIconList, kVideoList}) {
            // Ends because picked items are not handed back, so each list runs out and gives -1.
            // Each index before that must lead to an item that can be clicked.
            for (int index; (index = xyx.GetEnablePushIndex(list)) >= 0; ++offered)
                xyx.handleClick(xyx.GetPushData(index, list));
        }
        java->takeCalls();
        log.clear();
    }
    // Shows that enough mutated configurations stayed readable for the loop above to have run at
    // all.
    EXPECT_GT(offered, 0);
}

}  // namespace
