// Exchanges at the ends of the wallet, by touch: a price and what it buys, a claim and what it gives, change both or
// neither, and what is refused leaves nothing marked as used and tells the player why.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/io/prefs.h"
#include "framework/levels/level_static_data.h"
#include "framework/tables/csv_loader.h"
#include "journeys/level_journey.h"

using namespace engine;
using namespace KV::Scripts::module::Game;

namespace {

constexpr int kCap = KV::kMostOfACount;
constexpr int kPower = ItemId::kPower, kLongLine = ItemId::kLongLine, kDestroyBall = ItemId::kDestroyBall;

/// All that the wallet holds: the currencies, the counted items and the cues.
struct Holdings {
    int gold = 0, diamond = 0;
    std::vector<Reward> items;
    std::vector<int> cues;
    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
        return out << held.gold << " gold, " << held.diamond << " diamonds, items " << formatRewards(held.items);
    }
};

Holdings holdings() {
    const UserData& user = UserData::GetInstance();
    Holdings held{.gold = user.gold, .diamond = user.diamond, .items = user.Items};
    for (const auto& cue : user.Equips) held.cues.push_back(cue->ID);
    return held;
}

/// The same, with these rewards more.
Holdings plus(Holdings held, const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) {
        if (reward.id == ItemId::kGold) held.gold += reward.count;
        if (reward.id == ItemId::kDiamond) held.diamond += reward.count;
        if (reward.id == ItemId::kGold || reward.id == ItemId::kDiamond) continue;
        const auto item = std::ranges::find(held.items, reward.id, &Reward::id);
        if (item == held.items.end()) {
            held.items.push_back(reward);
        } else {
            item->count += reward.count;
        }
    }
    return held;
}

class ExchangeAtTheCap;

struct Exchange {
    const char* name;
    playtest::PrefValues prefs;
    /// Asks for the exchange, by touch, from the home screen; and whether the wallet is to take it.
    std::function<void(ExchangeAtTheCap&)> ask;
    bool taken;
    /// What a taken exchange changes; a refused one changes nothing.
    std::vector<Reward> change;
    /// What marks the exchange as made: as it was before, on a refusal.
    std::vector<const char*> marks;
};

void PrintTo(const Exchange& exchange, std::ostream* out) { *out << exchange.name; }

class ExchangeAtTheCap : public LevelJourney, public testing::WithParamInterface<Exchange> {
public:
    using Journey::player;
    using Journey::widget;
    using LevelJourney::countOpen;
    using LevelJourney::pot;
    using LevelJourney::settle;
    using LevelJourney::tap;

    /// Each tap with time for what it opens and for the click guard.
    void press(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) {
            player->tap(path);
            player->wait(0.6);
        }
    }

    /// Every achievement is complete, so that no popup of theirs comes between, and the levels are won in one stroke.
    void arrive(playtest::PrefValues prefs) {
        prefs.insert({{"achievement", "999|999999999|999|999|999|999|999|999|999|999|99999|999"},
                      {"achievementStar", "3|3|3|3|3|3|3|3|3|3|3|3"}});
        launchWith({.rules = R"(budget="3" goal="1")", .prefs = std::move(prefs)});
    }

    static std::string marked(const char* key) {
        const auto& all = Prefs::get().all();
        return all.contains(key) ? testing::PrintToString(all.at(key)) : "(absent)";
    }
};

/// The first level of the map, and the golden cue bought in its entry dialog.
void buyABooster(ExchangeAtTheCap& game) {
    game.press({"LoginUI/LevelBtn", "EnterLevelUI/mapList/mapList/0/icon1", "LevelIntoUI/item1", "LevelIntoUI/buyBtn"});
    EXPECT_TRUE(game.widget("LevelIntoUI/item1").value().tappable);
}

const Exchange kExchanges[] = {
    {"AnOrderOfDiamondsWaitsUntilTheyFit",
     {{"diamond", kCap - 10}},
     [](ExchangeAtTheCap& game) {
         game.press({"LoginUI/diamBtn", "MallUI/View/list1/list1/0/buyBtn", "Desktop/card/pay"});
         EXPECT_EQ(game.countOpen("GetGiftUI"), 0);
     },
     false,
     {},
     {"cachedOrderSet"}},

    {"AShopItemOfACountAtTheCap",
     {{"gold", 5000}, {"itemData", fmt::format("{}|{}", kPower, kCap)}},
     [](ExchangeAtTheCap& game) {
         game.press({"LoginUI/mallBtn", "ShopUI/list1/2/buyBtn"});
     },
     false,
     {},
     {}},

    {"AShopItemForTheLastGold",
     {{"gold", 100}},
     [](ExchangeAtTheCap& game) {
         game.press({"LoginUI/mallBtn", "ShopUI/list1/2/buyBtn"});
     },
     true,
     {{ItemId::kGold, -100}, {kPower, 1}},
     {}},

    {"ABoosterAtALevelsEntryForTheLastGold",
     {{"gold", 300}},
     buyABooster,
     true,
     {{ItemId::kGold, -300}, {ItemId::kGoldenCue, 1}},
     {}},

    {"AnItemBoughtInAMatchForTheLastGold",
     {{"gold", 100}},
     [](ExchangeAtTheCap& game) {
         playtest::startMatch(GAME_MODE::Level, MODE_TYPE::SINGLE_PLAYER, 1);
         game.settle();
         game.press({"GameUI/itemBtn", "GameUI/ItemView/PowerItem", "BuyItemUI/view/btn"});
         EXPECT_NE(LevelStaticData::get().PropertyAdded, 0) << "bought to be used at once";
     },
     true,
     {{ItemId::kGold, -100}, {kPower, 0}},
     {}},

    {"ALevelsClaimPastTheCap",
     {{"gold", kCap - 50}},
     [](ExchangeAtTheCap& game) {
         playtest::startMatch(GAME_MODE::Level, MODE_TYPE::SINGLE_PLAYER, 1);
         game.settle();
         game.pot(1);
         game.tap("WinUI/view/btn");
         game.player->wait(0.3);
         EXPECT_TRUE(game.widget("WinUI/backBtn")) << "led on, with nothing paid";
     },
     false,
     {},
     {}},

    {"ASignInDayPastTheCap",
     {{"gold", kCap - 100}, {"signRedPoint", 1}, {"Game_lastDay", "2020-01-01"}},
     [](ExchangeAtTheCap& game) {
         game.player->wait(0.6);
         if (game.widget("LoginUI/sign") && !game.widget("DisposableUI/mainView/receive")) game.press({"LoginUI/sign"});
         game.press({"DisposableUI/mainView/toggle", "DisposableUI/mainView/receive"});
         EXPECT_TRUE(game.widget("DisposableUI/mainView/receive").value().tappable) << "to be claimed later";
     },
     false,
     {},
     {"DISPOSABLE", "DIS_RECEIVESTATUS"}},

    {"AGiftWhosePrizeIsAtTheCap",
     {{"gold", kCap},
      {"diamond", kCap},
      {"itemData", fmt::format("{}|{};{}|{};{}|{}", kLongLine, kCap, kPower, kCap, kDestroyBall, kCap)}},
     [](ExchangeAtTheCap& game) {
         game.press({"LoginUI/giftBtn", "ADGiftUI/view/btn"});
         EXPECT_EQ(game.widget("ADGiftUI/view/btn/txt").value().text, "剩余5次") << "no gift is used up";
     },
     false,
     {},
     {"adGiftCount"}},
};

TEST_P(ExchangeAtTheCap, ChangesBothSidesOrNeither) {
    const Exchange& exchange = GetParam();
    arrive(exchange.prefs);
    const Holdings before = holdings();
    std::vector<std::string> marks;
    for (const char* key : exchange.marks) marks.push_back(marked(key));

    exchange.ask(*this);
    player->wait(0.1);
    EXPECT_EQ(holdings(), exchange.taken ? plus(before, exchange.change) : before);
    for (size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(marked(exchange.marks[i]), marks[i]) << exchange.marks[i];
    if (!exchange.taken) {
        ASSERT_EQ(countOpen("TipsUI"), 1) << "the player is told why";
        EXPECT_THAT(widget("TipsUI/ui/n0").value().text, testing::HasSubstr("上限"));
    }

    // What is saved is what the game holds.
    launchWith({.rules = R"(budget="3" goal="1")"});
    EXPECT_EQ(holdings(), exchange.taken ? plus(before, exchange.change) : before);
}

INSTANTIATE_TEST_SUITE_P(Exchanges, ExchangeAtTheCap, testing::ValuesIn(kExchanges),
                         [](const testing::TestParamInfo<Exchange>& each) { return std::string(each.param.name); });

/// An order that waited for room is credited at a later start, once the diamonds fit, and only once.
TEST_F(LevelJourney, AnOrderThatWaitedForRoomIsCreditedOnceWhenItFits) {
    launchWith({.rules = R"(budget="3" goal="1")", .prefs = {{"diamond", kCap - 10}}});
    for (const char* path : {"LoginUI/diamBtn", "MallUI/View/list1/list1/0/buyBtn", "Desktop/card/pay"}) {
        player->tap(path);
        player->wait(0.6);
    }
    ASSERT_EQ(user().diamond, kCap - 10);

    const int diamonds = CSVLoader::GetCSV<ShopDiamondCSV>()[1].diamonds;
    ASSERT_TRUE(user().AddDiamond(-1000, priceFrom("a trade")));
    player->wait(0.1);
    for (int start = 0; start < 2; ++start) launchWith({.rules = R"(budget="3" goal="1")"});
    EXPECT_EQ(user().diamond, kCap - 1010 + diamonds);
    EXPECT_THAT(engine::Prefs::get().getString("cachedOrderSet"), testing::EndsWith("|"));
}

}  // namespace
