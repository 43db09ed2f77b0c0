/*
 * Keeps two currency labels in step with the player's balances and sends purchases down one
 * payment path. The labels are written when the bars are set up and again on each REFRESH_MONEY
 * event. payGold and payDiamonds differ just in balance, item id and mall page; both hand over to
 * pay, which either opens the mall or submits the price and the goods as one exchange.
 */
#include "screens/shop/money_screen.h"

#include "framework/player/exchanges.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/sound/sound_manager.h"
#include "screens/shop/mall_ui.h"

namespace KV::Scripts::module::Game {
using namespace engine;

void MoneyScreen::AddEvents() { listen(EventSet::REFRESH_MONEY, {this, &MoneyScreen::RefreshMoney}); }

void MoneyScreen::setUpCurrencyBars() {
    RefreshMoney();
    mainView->at("goldBtn").onClick.add(OpenMall0);
    mainView->at("diamBtn").onClick.add(OpenMall1);
}

void MoneyScreen::RefreshMoney() {
    mainView->at("goldBtn/gold").setText(UserData::GetInstance().GetGoldStr());
    mainView->at("diamBtn/diamond").setText(UserData::GetInstance().GetDiamondStr());
}

void MoneyScreen::OpenMall0() { openScreen<MallUI>(MallUI::kGoldPage); }
void MoneyScreen::OpenMall1() { openScreen<MallUI>(MallUI::kDiamondPage); }

namespace {

// The balance is compared first, so that a shortfall leads to the mall and not to a tip. With 80
// owned and a price of 100 the mall opens and nothing is exchanged; with exactly 100 the purchase
// goes on.
bool pay(int owned, int price, int currency, const std::string& forWhat, const std::vector<UserData::Change>& buys,
         int mallPage) {
    if (owned < price) {
        openScreen<MallUI>(mallPage);
        return false;
    }
    std::vector<UserData::Change> changes{{currency, -std::int64_t(price), priceFrom(forWhat)}};
    changes.insert(changes.end(), buys.begin(), buys.end());
    return exchangeOrSay(changes, kCannotBuy);
}

}  // namespace

bool payGold(int price, const std::string& forWhat, const std::vector<UserData::Change>& buys) {
    return pay(UserData::GetInstance().gold, price, ItemId::kGold, forWhat, buys, MallUI::kGoldPage);
}

bool payDiamonds(int price, const std::string& forWhat, const std::vector<UserData::Change>& buys) {
    return pay(UserData::GetInstance().diamond, price, ItemId::kDiamond, forWhat, buys, MallUI::kDiamondPage);
}

void setOffer(ui::Button& button, PriceTag tag, const std::string& price, Action onBuy) {
    constexpr std::pair<PriceTag, const char*> kPriceTexts[] = {{PriceTag::Money, "money"},
                                                                {PriceTag::Diamonds, "diamond"},
                                                                {PriceTag::Gold, "gold"},
                                                                {PriceTag::Videos, "adnum"}};
    button.controller("type").setPage(int(tag));
    for (const auto& [page, child] : kPriceTexts) {
        // Owned has no entry in kPriceTexts, so with that tag the price text is ignored.
        if (page == tag) button.at(child).setText(price);
    }

    SoundManager& sounds = SoundManager::Instance();
    button.sound = sounds.ButtonSound(sounds.BuyBtnClip());
    // Refreshing a cell calls setOffer on the same button again, and without this one click would
    // run the old purchase too.
    button.onClick.clear();
    if (onBuy) button.onClick.add(std::move(onBuy));
}

}  // namespace KV::Scripts::module::Game
