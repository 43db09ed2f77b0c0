#include "screens/shop/money_screen.h"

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

bool payGold(int price, const std::string& forWhat) {
    UserData& player = UserData::GetInstance();
    if (player.gold < price) {
        openScreen<MallUI>(MallUI::kGoldPage);
        return false;
    }
    return player.AddGold(-std::int64_t(price), priceFrom(forWhat));
}

bool payDiamonds(int price, const std::string& forWhat) {
    UserData& player = UserData::GetInstance();
    if (player.diamond < price) {
        openScreen<MallUI>(MallUI::kDiamondPage);
        return false;
    }
    return player.AddDiamond(-std::int64_t(price), priceFrom(forWhat));
}

void setOffer(ui::Button& button, PriceTag tag, const std::string& price, Action onBuy) {
    constexpr std::pair<PriceTag, const char*> kPriceTexts[] = {{PriceTag::Money, "money"},
                                                                {PriceTag::Diamonds, "diamond"},
                                                                {PriceTag::Gold, "gold"},
                                                                {PriceTag::Videos, "adnum"}};
    button.controller("type").setPage(int(tag));
    for (const auto& [page, child] : kPriceTexts) {
        if (page == tag) button.at(child).setText(price);
    }

    SoundManager& sounds = SoundManager::Instance();
    button.sound = sounds.ButtonSound(sounds.BuyBtnClip());
    button.onClick.clear();
    if (onBuy) button.onClick.add(std::move(onBuy));
}

}  // namespace KV::Scripts::module::Game
