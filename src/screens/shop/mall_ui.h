// The currency mall: gold for diamonds on one page, diamonds for money on the other.
#pragma once

#include "engine/ui/list.h"
#include "framework/tables/rows.h"
#include "screens/shop/money_screen.h"

namespace KV::Scripts::module::Game {

class MallUI : public MoneyScreen {
public:
    static constexpr int kGoldPage = 0;
    static constexpr int kDiamondPage = 1;

    explicit MallUI(int page);

    /// The opener's; runs when the player closes the mall.
    engine::Action DisposeCallback;

private:
    void OnUIComplete();
    void ListItemDiamond(int row, engine::ui::Group& cell);
    void ListItemGold(int row, engine::ui::Group& cell);
    void decorate(engine::ui::Group& cell, int discount, const char* effect);
    /// Runs only the effects that the player can see.
    void CheckShowEffect();

    static void BuyDiamond(const CSV::ShopDiamondCSV& offer);
    void BuyCoin(const CSV::ShopCoinCSV& offer);
    void HideUI();

    engine::ui::Controller& pages() const { return mainView->at<engine::ui::Group>("View").controller("state"); }

    int index;
    /// Of diamonds, and of gold.
    engine::Handle<engine::ui::List> list1;
    engine::Handle<engine::ui::List> list2;
};

}  // namespace KV::Scripts::module::Game
