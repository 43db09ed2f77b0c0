/*
 * Checks that each paid order is credited once, however it is reported and whenever the game dies.
 * An order arrives as payId|orderId, either in a PaySuccess answer or in the list of unfulfilled
 * orders. Its id is saved in cachedOrderSet along with the diamonds, and only then is the Java
 * list cleared. After kill() just what had reached the disk still counts.
 */
#include "framework/screen/layer_manager.h"
#include "native/sdk_fixture.h"

namespace {
using engine::JavaStrings;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kCleared = "activity.clearPayList()";

struct Purchases : SdkFixture {
    void pay(const std::string& text) { answer("ADManager", "PayCallBack", text); }
    /// As the home screen does; no frame follows.
    void list(JavaStrings orders) {
        java->results["getPayList"] = std::move(orders);
        ads().LostPayListUpdate();
    }

    static int worth(int payId) { return row<game::ShopDiamondCSV>(payId).diamonds; }
    static int diamonds() { return user().diamond; }
    static std::string savedOrders() { return prefs().getString("cachedOrderSet"); }
};

TEST_F(Purchases, CreditAnOrderOnceInWhateverOrderAndSpellingItIsReported) {
    // Every story of four steps: answered, listed as unfulfilled, or killed. A "$" ends the id wherever it comes.
    constexpr int kStories = 3 * 3 * 3 * 3;
    for (int story = 0; story < kStories; ++story) {
        const std::string id = fmt::format("order-{}", story);
        const int before = diamonds();
        received.clear();
        // The digits of story in base 3 choose the steps, lowest first: 5 means killed, listed,
        // answered, answered.
        for (int step = 0, rest = story; step < 4; ++step, rest /= 3) {
            // Odd steps use the tight spelling, even ones add blanks and a further field; both
            // must come down to pay id 3 and the same order id.
            const std::string order = step % 2 ? "3|" + id + "$more" : " 3 | " + id + "$\t|extra";
            if (rest % 3 == 0) pay("PaySuccess$" + order);
            if (rest % 3 == 1) list({order, order});
            if (rest % 3 == 2) kill();
        }
        // Credits the order if no step did, as in story 80, which is four kills.
        list({"3|" + id});
        ASSERT_EQ(diamonds(), before + worth(3)) << story;
        ASSERT_THAT(received, ElementsAre(fmt::format("2|{}", worth(3)))) << story;
    }
}

TEST_F(Purchases, AreOnDiskBeforeTheSdkForgetsThem) {
    // A fatal error in the very call that clears the list: nothing after it is saved.
    java->onCall = [](const std::string& method) {
        if (method == "clearPayList") throw engine::FatalError("killed");
    };
    EXPECT_THROW(list({"1|A", "2|B"}), engine::FatalError);
    kill();
    EXPECT_EQ(diamonds(), worth(1) + worth(2));
    EXPECT_EQ(savedOrders(), "A|B|");
}

TEST_F(Purchases, ThatAreInterruptedLeaveNeitherIdNorDiamonds) {
    EventManager::GetInstance().AddEventListener(EventSet::REFRESH_MONEY, [] { throw engine::FatalError("killed"); });
    EXPECT_THROW(list({"1|A"}), engine::FatalError);
    EXPECT_THAT(java->takeCalls(), Not(Contains(kCleared)));
    kill();
    EXPECT_EQ(diamonds(), 0);
    // Credits only if the id was not saved either; a kept id would make the order look already
    // paid out.
    list({"1|A"});
    EXPECT_EQ(diamonds(), worth(1));
}

TEST_F(Purchases, InTheUnfulfilledListMakeOnePopupOfWhatIsNew) {
    // Blanks, empty pieces and repeats are dropped on reading, so this is the single id A.
    prefs().setString("cachedOrderSet", " A ||A|");
    list({"1|A", "2|B", "no id", "3|C"});
    EXPECT_THAT(received, ElementsAre(fmt::format("2|{}", worth(2) + worth(3))));
    EXPECT_EQ(savedOrders(), "A|B|C|");
    EXPECT_THAT(java->takeCalls(), Contains(kCleared));

    // Nothing in the list is new now, so no second popup comes, yet the list is cleared again.
    answer("ADManager", "LostPayListUpdate", "");
    EXPECT_EQ(received.size(), 1);
    EXPECT_THAT(java->takeCalls(), Contains(kCleared));
}

TEST_F(Purchases, OfAnUnknownProductWaitForALaterTry) {
    pay("PaySuccess$99|A");
    // One unknown product keeps the whole list uncleared, so that it can be reported again, while
    // B is credited at once.
    list({"99|A", "1|B"});
    EXPECT_EQ(diamonds(), worth(1));
    EXPECT_EQ(savedOrders(), "B|");
    EXPECT_THAT(java->takeCalls(), Not(Contains(kCleared)));
    EXPECT_THAT(log, HasSubstr("no pay id 99"));
}

TEST_F(Purchases, ThatFailOrAreMalformedStoreNothing) {
    const struct {
        const char* answer;
        const char* tip;
    } cases[] = {
        {"PayFail$1|A", "支付失败"}, {"PayCancel", "支付取消"}, {"PaySuccess", ""}, {"PaySuccess$", ""},
        {"PaySuccess$1", ""},        {"PaySuccess$1| ", ""},    {"Refund$1|A", ""}, {"", ""},
    };
    const auto saved = prefs().all();
    for (const auto& c : cases) {
        log.clear();
        pay(c.answer);
        std::string tip;
        for (const auto& open : LayerManager::getInst().openScreens()) {
            tip = open.screen->mainView->at("ui/n0").text();
            open.screen->dispose();
        }
        EXPECT_EQ(tip, c.tip) << c.answer;
        // An answer that shows the player no tip must at least leave a line in the log, which is
        // emptied for each case.
        EXPECT_TRUE(!tip.empty() || !log.empty()) << c.answer;
        EXPECT_EQ(prefs().all(), saved) << c.answer;
    }
}

}  // namespace
