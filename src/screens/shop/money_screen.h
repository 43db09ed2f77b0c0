// What the screens that take money have in common: the two currency bars, and paying.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "framework/player/user_data.h"
#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

/// A screen whose view has the bars "goldBtn" and "diamBtn". They follow the player's balances.
class MoneyScreen : public BaseSprite {
public:
    void AddEvents() override;

protected:
    /// Shows the balances, and lets each bar lead to its page of the mall.
    void setUpCurrencyBars();
    void RefreshMoney();

    static void OpenMall0();
    static void OpenMall1();
};

/// Each takes the price of `forWhat` (the row that sets it) and gives what it buys, both or neither: if the player is
/// short of the price, it opens the mall at that currency; if the wallet would refuse what the price buys, a tip says
/// so.
bool payGold(int price, const std::string& forWhat, const std::vector<UserData::Change>& buys = {});
bool payDiamonds(int price, const std::string& forWhat, const std::vector<UserData::Change>& buys = {});

/// The pages of a buy button's controller "type".
enum class PriceTag { Money = 0, Diamonds = 1, Gold = 2, Videos = 4, Owned = 5 };

/// Makes a "BuyButton" show a price and do nothing but `onBuy`.
void setOffer(engine::ui::Button& button, PriceTag tag, const std::string& price, engine::Action onBuy);

}  // namespace KV::Scripts::module::Game
