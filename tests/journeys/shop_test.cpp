// Buying, using and repairing, by touch from the home screen.
#include <fmt/core.h>

#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/tables/csv_loader.h"
#include "journeys/table_journey.h"

namespace {
using namespace KV::Scripts::module::Game;
using testing::ElementsAre;

constexpr int kStarter = 10001, kGoldCue = 10002, kVideoCue = 10004, kDiamondCue = 10009;
constexpr int kPlainWearingCue = 10003, kFineWearingCue = 10006;

// Prices, energies and names are read from the tables, so a changed price does not break these
// tests. Paths run from the screen's class down to the widget.
class ShopJourney : public TableJourney {
protected:
    /// Every achievement is complete, so that no popup of theirs comes between.
    void arrive(playtest::PrefValues prefs, const std::string& channel = "common") {
        prefs.insert({{"achievement", "999|9999999|999|999|999|999|999|999|999|999|99999|999"},
                      {"achievementStar", "3|3|3|3|3|3|3|3|3|3|3|3"}});
        // Saved values that are not named here stay as the last launch left them.
        // OneCoinShortSpendsNothingAndTheExactPriceIsEnough relies on this: it gives equipDatas
        // once and launches again for each case with balances only.
        launchAtHome({.settings = {.channel = channel}, .prefs = std::move(prefs)});
    }

    /// Each tap is followed by time enough for the click guard and for lists that fill late.
    void tap(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) {
            player->tap(path);
            player->wait(0.6);
        }
    }

    static UserData& user() { return UserData::GetInstance(); }
    // The result of find is dereferenced unchecked, so the id must have a row in the shop's table.
    static const ShopEquipCSV& offer(int id) { return *CSVLoader::GetCSV<ShopEquipCSV>().find(id); }
    static const EquipmentCSV& cue(int id) { return CSVLoader::GetCSV<EquipmentCSV>()[id]; }
    static std::vector<std::string> screens() { return playtest::openScreenNames(); }
    static BaseSprite& topScreen() { return *LayerManager::getInst().openScreens().back().screen; }
    // A widget that is not found gives a text that matches no expected one, so the check fails
    // with a readable value instead of reading an empty result.
    static std::string text(const std::string& path) { return widget(path) ? widget(path)->text : "(hidden)"; }
    // Gold is the answer whenever list1 is not found, so this means something only while MallUI is
    // open.
    static std::string mallPage() { return widget("MallUI/View/list1") ? "diamonds" : "gold"; }

    /// The path of the shop's cell for an id.
    static std::string cellOf(int id) {
        // Offer types count from 1 and the array from 0, hence the type - 1 below.
        constexpr const char* kLists[] = {"list1", "list2/list", "list3/list"};
        const auto& offers = CSVLoader::GetCSV<ShopEquipCSV>();
        // A cell's row is the number of offers of the same type that stand before the id in the
        // table. With two earlier offers of type 2, the path becomes ShopUI/list2/list/2. The shop
        // must therefore list its offers in the table's order.
        const auto row = std::ranges::count(offers.begin(), std::ranges::find(offers, id, &ShopEquipCSV::ID),
                                            offer(id).type, &ShopEquipCSV::type);
        return fmt::format("ShopUI/{}/{}", kLists[offer(id).type - 1], row);
    }

    /// In the record, and on a screen's bars.
    void expectBalances(const std::string& screen, int gold, int diamonds) {
        EXPECT_EQ(std::pair(user().gold, user().diamond), std::pair(gold, diamonds));
        EXPECT_EQ(text(screen + "/goldBtn/gold"), std::to_string(gold));
        EXPECT_EQ(text(screen + "/diamBtn/diamond"), std::to_string(diamonds));
    }
};

TEST_F(ShopJourney, BuysAnItemAndACueInEachOfThreeWays) {
    int gold = 5000, diamonds = 500;
    arrive({{"gold", gold}, {"diamond", diamonds}}, "vivo");
    tap({"LoginUI/mallBtn", cellOf(ItemId::kGlove) + "/buyBtn"});
    // The price is taken off inside the argument, so gold and diamonds carry the expected balance
    // on to the next purchase and to the check after the relaunch.
    expectBalances("ShopUI", gold -= offer(ItemId::kGlove).coinPrice, diamonds);
    EXPECT_EQ(text(cellOf(ItemId::kGlove) + "/num"), "1个");

    tap({"ShopUI/permanentTab", cellOf(kGoldCue) + "/buyBtn"});
    // The popup for the new cue lies over the shop, and a tap on a button beneath it must be
    // refused.
    EXPECT_THROW(player->tap("ShopUI/backBtn"), playtest::Refusal);
    // The buy button is tapped again once the cue is owned. The balance below falls by one price
    // only, so the second tap must cost nothing.
    tap({"GetCueUI/view/receive", cellOf(kGoldCue) + "/buyBtn"});
    expectBalances("ShopUI", gold -= offer(kGoldCue).coinPrice, diamonds);
    EXPECT_EQ(user().CurEquip->ID, kStarter);

    // Unlike receive, which left the starter in use, change also takes the new cue up. The
    // relaunch below finds it in use.
    tap({cellOf(kDiamondCue) + "/buyBtn", "GetCueUI/view/change"});
    expectBalances("ShopUI", gold, diamonds -= offer(kDiamondCue).diamondPrice);

    const std::string watch = cellOf(kVideoCue) + "/buyBtn";
    tap({watch, "Desktop/card/skip"});
    EXPECT_EQ(screens().back(), "TipsUI");
    // The skipped video must not count, so the first label still reads 0 of ADPrice. The label is
    // read before each video, and the last one finished opens the cue's popup.
    for (int seen = 0; seen < offer(kVideoCue).ADPrice; ++seen) {
        EXPECT_EQ(text(watch + "/adnum"), fmt::format("{}/{}", seen, offer(kVideoCue).ADPrice));
        tap({watch, "Desktop/card/finish"});
    }
    tap({"GetCueUI/view/receive"});
    EXPECT_EQ(text(watch + "/settled"), "已拥有");

    launchAtHome();
    expectBalances("LoginUI", gold, diamonds);
    EXPECT_EQ(user().GetItemNum(ItemId::kGlove), 1);
    EXPECT_EQ(user().CurEquip->ID, kDiamondCue);
    EXPECT_TRUE(user().FindEquip(kGoldCue) && user().FindEquip(kVideoCue));
}

TEST_F(ShopJourney, OneCoinShortSpendsNothingAndTheExactPriceIsEnough) {
    // A record holds the cue's id, its energy and whether it is in use. Cue 10006 is owned but has
    // no energy left, so its use button leads to the repair screen that the last case needs.
    arrive({{"equipDatas", "10001|-1|1;10006|0|0"}});
    // The way leads from the home screen to the one with the button. One of the two prices is 0,
    // and the other tells the currency of the case.
    const struct {
        std::vector<std::string> way;
        std::string button;
        int gold, diamonds;
    } cases[] = {
        {{"LoginUI/mallBtn"}, cellOf(ItemId::kPower) + "/buyBtn", offer(ItemId::kPower).coinPrice, 0},
        {{"LoginUI/mallBtn", "ShopUI/permanentTab"}, cellOf(kGoldCue) + "/buyBtn", offer(kGoldCue).coinPrice, 0},
        {{"LoginUI/mallBtn", "ShopUI/permanentTab"},
         cellOf(kDiamondCue) + "/buyBtn",
         0,
         offer(kDiamondCue).diamondPrice},
        {{"LoginUI/bagBtn", "BagUI/wearingTab", "BagUI/list3/list/0/useBtn"},
         "RepairUI/ui/goldRepair",
         cue(kFineWearingCue).repair,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A price of 300 gold would give 299 gold and, as max stops -1 at 0, no diamonds.
        const int gold = std::max(c.gold - 1, 0), diamonds = std::max(c.diamonds - 1, 0);
        arrive({{"gold", gold}, {"diamond", diamonds}});
        // Earlier cases leave their purchases in the record, so the state to compare with is read
        // anew after each launch.
        const std::string cuesBefore = engine::Prefs::get().getString("equipDatas");
        const auto itemsBefore = user().Items;
        for (const std::string& path : c.way) tap({path});
        tap({c.button});
        expectBalances("MallUI", gold, diamonds);
        // A refused purchase leads to the mall, opened on the page that sells the currency that
        // was short.
        EXPECT_EQ(mallPage(), c.gold ? "gold" : "diamonds");
        EXPECT_EQ(engine::Prefs::get().getString("equipDatas"), cuesBefore);
        EXPECT_EQ(user().Items, itemsBefore);

        user().AddItemNum(c.gold ? ItemId::kGold : ItemId::kDiamond, 1, rewardFrom("a test"));
        // Going back uncovers the screen with the same button, and the one unit just added makes
        // up the exact price. Both balances must then be 0.
        tap({"MallUI/backBtn", c.button});
        EXPECT_EQ(std::pair(user().gold, user().diamond), std::pair(0, 0));
    }
}

TEST_F(ShopJourney, BuysDiamondsAndTradesThemForGold) {
    arrive({});
    const ShopDiamondCSV pack = CSVLoader::GetCSV<ShopDiamondCSV>()[1];
    const ShopCoinCSV trade = CSVLoader::GetCSV<ShopCoinCSV>()[3];
    // One pack has to pay for exactly one trade, or the balance of 0 diamonds at the end would not
    // hold.
    ASSERT_EQ(trade.price, pack.diamonds);

    tap({"LoginUI/goldBtn", "MallUI/View/list2/list2/2/buyBtn"});
    // Besides showing the tip, the mall turns to its diamond page: the next tap finds list1
    // without touching a tab.
    EXPECT_EQ(text("TipsUI/ui/n0"), "钻石不足，请前往购买");
    tap({"MallUI/View/list1/list1/0/buyBtn", "Desktop/card/cancel"});
    expectBalances("MallUI", 0, 0);
    tap({"MallUI/View/list1/list1/0/buyBtn", "Desktop/card/pay", "GetGiftUI/view/btn"});
    expectBalances("MallUI", 0, pack.diamonds);

    tap({"MallUI/View/goldTab", "MallUI/View/list2/list2/2/buyBtn"});
    EXPECT_EQ(text("GetGiftUI/view/list/0/loader/txt"), std::to_string(trade.coins));
    // While the mall covers the home screen, loader2 must be hidden there. It has to return when
    // the mall closes.
    EXPECT_FALSE(widget("LoginUI/loader2"));
    tap({"GetGiftUI/view/btn", "MallUI/backBtn"});
    EXPECT_TRUE(widget("LoginUI/loader2"));

    launchAtHome();
    expectBalances("LoginUI", trade.coins, 0);
}

TEST_F(ShopJourney, AnOrderBookThatCannotBeReadIsKeptBesideItAndANewOneTakesThePayments) {
    // An open order, and then the zeros that a crash can leave at the end of a file.
    const std::string damaged = "2\n1|test-1700000000-2\n" + std::string(16, '\0');
    // The damaged book must be in place before the launch, which sets it aside under another name.
    engine::writeFile(dataFolder() / "orders.txt", damaged);
    arrive({});
    // The player gets no popup about the damage; only the log tells of it.
    EXPECT_THAT(screens(), ElementsAre("LoginUI"));
    EXPECT_EQ(engine::readFile(dataFolder() / "orders.txt.unreadable"), damaged);
    const std::string log = engine::readFile(dataFolder() / "cuebright.log").value();
    EXPECT_THAT(log, testing::ContainsRegex("warning: [^\n]*orders\\.txt"));

    const ShopDiamondCSV pack = CSVLoader::GetCSV<ShopDiamondCSV>()[1];
    tap({"LoginUI/diamBtn", "MallUI/View/list1/list1/0/buyBtn", "Desktop/card/pay", "GetGiftUI/view/btn"});
    expectBalances("MallUI", 0, pack.diamonds);
    // Another launch must neither credit the new order again nor touch the copy that was set
    // aside.
    launchAtHome();
    EXPECT_EQ(user().diamond, pack.diamonds);
    EXPECT_EQ(engine::readFile(dataFolder() / "orders.txt.unreadable"), damaged);
}

TEST_F(ShopJourney, ANarrowMallScrollsAndRunsOnlyTheEffectsInView) {
    launchAtHome({.size = {960, 720}});
    tap({"LoginUI/diamBtn"});
    // Gives one character for each of the six rows, a star where the row's loader is found and a
    // dot where it is not.
    const auto lit = [] {
        std::string cells;
        for (int row = 0; row < 6; ++row)
            cells += widget(fmt::format("MallUI/View/list1/list1/{}/loader", row)) ? '*' : '.';
        return cells;
    };
    EXPECT_EQ(lit(), "****..");
    // Dragging 600 to the left brings the last two rows into view and moves the first one out, so
    // its effect must stop.
    drag({800, 300}, {200, 300});
    player->wait(1);
    EXPECT_EQ(lit(), ".*****");
}

TEST_F(ShopJourney, ACueIsTakenUpWornOutAndRepairedBeforeTheNextMatch) {
    // Cue 10006 has energy for one more match, so the match below wears it out.
    arrive({{"gold", 1000}, {"equipDatas", "10001|-1|1;10006|1|0"}});
    tap({"LoginUI/bagBtn", "BagUI/wearingTab", "BagUI/list3/list/0/useBtn"});
    EXPECT_EQ(text("BagUI/list3/list/0/useBtn/settled"), "使用中");
    tap({"BagUI/backBtn", "LoginUI/eightBallBtn"});
    player->wait(2);

    // The eight, potted too early, loses the match.
    awaitTurn();
    // The turn is forced, so the foul is the player's whoever was to begin.
    table().rack.currentTurn = PLAYER_1;
    // The cue ball and the eight lie in one line, so a straight strike pots the eight. Balls 1 and
    // 9 stay on the table, which makes that too early.
    arrange({{0, {6, 0}}, {8, {10, 0}}, {1, {0, 15}}, {9, {0, -15}}});
    strike(90, 0.4);
    ASSERT_EQ(screens().back(), "PVPResultUI");
    // A cue without energy cannot stay in use, so the starter takes its place as soon as the match
    // ends.
    EXPECT_EQ(user().CurEquip->ID, kStarter);

    player->wait(3);
    tap({"PVPResultUI/continueBtn"});
    EXPECT_EQ(text("RepairUI/ui/bar"), fmt::format("0/{}", cue(kFineWearingCue).energy));
    tap({"RepairUI/ui/goldRepair"});
    const int gold = 1000 - cue(kFineWearingCue).repair;
    expectBalances("RepairUI", gold, 0);
    // Both ways to repair must go once the cue is whole, or it could be paid for twice.
    EXPECT_FALSE(widget("RepairUI/ui/goldRepair") || widget("RepairUI/ui/adRepair"));
    tap({"RepairUI/ui/closeBtn"});
    EXPECT_EQ(screens().back(), "PVPBeginUI");

    launchAtHome();
    expectBalances("LoginUI", gold, 0);
    // The repaired cue is in use again, although the starter had replaced it after the match.
    EXPECT_EQ(user().CurEquip->ID, kFineWearingCue);
    EXPECT_EQ(user().CurEquip->Energy, cue(kFineWearingCue).energy);
}

TEST_F(ShopJourney, TheBagRepairsForAVideoAndFollowsANewCue) {
    arrive({{"gold", 5000}, {"equipDatas", "10001|-1|1;10006|0|0"}}, "vivo");
    tap({"LoginUI/bagBtn", "BagUI/wearingTab", "BagUI/list3/list/0/useBtn", "RepairUI/ui/adRepair",
         "Desktop/card/skip"});
    // A skipped video repairs nothing, and the repair screen stays open for another try.
    EXPECT_EQ(user().GetEquipData(kFineWearingCue).Energy, 0);
    tap({"RepairUI/ui/adRepair", "Desktop/card/finish", "RepairUI/ui/useBtn"});
    expectBalances("BagUI", 5000, 0);
    EXPECT_EQ(user().CurEquip->ID, kFineWearingCue);
    EXPECT_EQ(text("BagUI/list3/list/0/prop0"), fmt::format("{0}/{0}", cue(kFineWearingCue).energy));

    // The bag's list has one cell more than it has cues, and that last cell leads to the shop.
    // With one wearing cue it is row 1.
    tap({"BagUI/list3/list/1", "ShopUI/wearingTab", cellOf(kPlainWearingCue) + "/buyBtn", "GetCueUI/view/receive",
         "ShopUI/backBtn"});
    // The new cue comes after 10006 in spite of its lower id, and the bag beneath the shop shows
    // it without being opened again.
    EXPECT_EQ(text("BagUI/list3/list/1/name"), cue(kPlainWearingCue).name);
    // What was the way to the shop is now a cue's cell.
    tap({"BagUI/list3/list/1/useBtn"});
    EXPECT_EQ(user().CurEquip->ID, kPlainWearingCue);
    EXPECT_THAT(screens(), ElementsAre("LoginUI", "BagUI"));
}

TEST_F(ShopJourney, AVideoThatOutlivesItsScreenRewardsWhatItWasWatchedFor) {
    arrive({{"equipDatas", "10001|-1|1;10003|0|0;10006|0|0"}}, "vivo");
    tap({"LoginUI/mallBtn", "ShopUI/permanentTab", cellOf(kVideoCue) + "/buyBtn"});
    // The shop goes while its video still runs. The view must be counted all the same, so the
    // reward cannot depend on the screen.
    topScreen().dispose();
    tap({"Desktop/card/finish"});
    EXPECT_EQ(user().GetItemWatchADNum(kVideoCue), 1);

    tap({"LoginUI/bagBtn", "BagUI/wearingTab", "BagUI/list3/list/0/useBtn", "RepairUI/ui/adRepair"});
    topScreen().dispose();
    // Opens a second repair screen while the video for 10003 still runs. Its end must fill 10003
    // alone, leave 10006 at 0 and leave the new screen's gold button in place.
    user().CheckEquipBeforeEnterLevel([] {});
    tap({"Desktop/card/finish"});
    EXPECT_EQ(user().GetEquipData(kPlainWearingCue).Energy, cue(kPlainWearingCue).energy);
    EXPECT_EQ(user().GetEquipData(kFineWearingCue).Energy, 0);
    EXPECT_TRUE(widget("RepairUI/ui/goldRepair"));
}

TEST_F(ShopJourney, ClosingAtAnyStageLeavesNoModelBehind) {
    arrive({});
    const auto sceneObjects = [] { return engine::Scene::get().root().children().size(); };
    const size_t before = sceneObjects();
    for (const char* button : {"LoginUI/mallBtn", "LoginUI/bagBtn", "LoginUI/goldBtn"}) {
        // The three stays close each screen right after the tap, half a second later and a second
        // later, to catch models at different stages of loading.
        for (const double stay : {0.0, 0.5, 1.0}) {
            // The fixture's own tap would add 0.6 seconds and spoil the shortest stay. The screen
            // must be open as soon as this tap returns, or the home screen would be disposed of
            // instead.
            player->tap(button);
            player->wait(stay);
            topScreen().dispose();
            // A model that arrives only after its screen has closed gets a second to show up in
            // the count.
            player->wait(1);
            EXPECT_EQ(sceneObjects(), before) << button << " for " << stay;
        }
    }
}

}  // namespace
