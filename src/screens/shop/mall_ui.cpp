/*
 * Sells diamonds for money and gold for diamonds, on two pages with a list each. A diamond
 * purchase is only started here, whereas a gold purchase is settled on the spot and then shown in
 * the received popup. Each cell's effect is loaded a little after the cell is drawn, and a check
 * on every frame decides whether its holder is visible.
 */
#include "screens/shop/mall_ui.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/ui/holder.h"
#include "framework/player/exchanges.h"
#include "framework/player/user_data.h"
#include "framework/resources/res_manager.h"
#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/math_util.h"
#include "native/ads/ad_manager.h"
#include "screens/gifts/get_gift_ui.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// The pages of a cell's controller "state".
constexpr int kDiamondCell = 0, kGoldCell = 1;
/// The effects come after the mall has opened, so that opening stays quick.
constexpr double kEffectDelay = 0.5;
constexpr double kEffectScale = 100;

}  // namespace

MallUI::MallUI(int page) : index(page) { createUIAsync("MallUI", "MallUI", {this, &MallUI::OnUIComplete}); }

void MallUI::OnUIComplete() {
    ui::Group& view = *mainView;
    RefreshMoney();
    view.at("goldBtn/n6").visible = view.at("diamBtn/n7").visible = false;
    // The index given to the constructor is only the opening page; from here on the controller
    // holds the current one.
    pages().setPage(index);
    view.at("backBtn").onClick.add({this, &MallUI::HideUI});

    list1 = &view.at<ui::List>("View/list1/list1");
    list1->itemRenderer = {this, &MallUI::ListItemDiamond};
    list1->setCount(CSVLoader::GetCSV<ShopDiamondCSV>().size());
    list2 = &view.at<ui::List>("View/list2/list2");
    list2->itemRenderer = {this, &MallUI::ListItemGold};
    list2->setCount(CSVLoader::GetCSV<ShopCoinCSV>().size());

    doFrame({this, &MallUI::CheckShowEffect});
}

void MallUI::ListItemDiamond(int row, ui::Group& cell) {
    // Rows count from 0 and offers from 1, so row 0 shows offer 1. The table's ids therefore have
    // to run from 1 without a gap.
    const ShopDiamondCSV& offer = CSVLoader::GetCSV<ShopDiamondCSV>()[row + 1];
    cell.controller("state").setPage(kDiamondCell);
    cell.at<ui::Group>("diamImg").controller("state").setPage(row);
    cell.at("num").setText(std::to_string(offer.diamonds));
    setOffer(cell.at<ui::Button>("buyBtn"), PriceTag::Money, fmt::format("￥{}", offer.price),
             [offer] { BuyDiamond(offer); });
    decorate(cell, offer.discount, "FX_bg_Diamonds");
}

void MallUI::ListItemGold(int row, ui::Group& cell) {
    const ShopCoinCSV& offer = CSVLoader::GetCSV<ShopCoinCSV>()[row + 1];
    cell.controller("state").setPage(kGoldCell);
    cell.at<ui::Group>("goldImg").controller("state").setPage(row);
    cell.at("num").setText(MathUtil::GetFormatNum(offer.coins));
    // The action keeps its own copy of the offer, and so does not depend on the reference taken
    // for drawing.
    setOffer(cell.at<ui::Button>("buyBtn"), PriceTag::Diamonds, std::to_string(offer.price),
             {this, [this, offer] { BuyCoin(offer); }});
    decorate(cell, offer.discount, "FX_bg_Gold");
}

// A discount of 0 selects page 0, though the text is set to "0%" all the same. The effect's name
// is kept as a bare pointer until the timer runs, so callers must pass a literal.
void MallUI::decorate(ui::Group& cell, int discount, const char* effect) {
    cell.controller("discount").setPage(discount > 0);
    cell.at("percent").setText(fmt::format("{}%", discount));
    auto& loader = cell.at<ui::Holder>("loader");
    doOnce(kEffectDelay,
           {&loader, [&loader, effect] { loader.setContent(ResManager::GetEffect(effect, kEffectScale)); }});
}

void MallUI::CheckShowEffect() {
    // Only the current page's list is gone through; the holders in the other keep their last state
    // until its page is shown.
    const ui::List& list = pages().page() == kDiamondPage ? *list1 : *list2;
    for (int row = 0; row < list.count(); ++row) {
        const ui::Group& cell = *list.cell(row);
        cell.at("loader").visible = list.IsChildInView2(cell);
    }
}

// The payment's answer credits the diamonds, whether or not the mall is still open by then.
void MallUI::BuyDiamond(const ShopDiamondCSV& offer) { Zr::ADManager::Instance()->OrderPay(offer.ID); }

void MallUI::BuyCoin(const ShopCoinCSV& offer) {
    UserData& player = UserData::GetInstance();
    // A balance equal to the price is enough. With less, the player gets a message and is taken to
    // the diamond page, and nothing is exchanged.
    if (player.diamond < offer.price) {
        logInfo("钻石不足");
        openScreen<TipsUI>("钻石不足，请前往购买");
        return pages().setPage(kDiamondPage);
    }
    // Price and reward go in as one exchange: an offer of 500 gold for 60 diamonds passes -60 and
    // 500. The price is widened before the minus is applied. If the exchange is refused, the
    // received popup does not open.
    if (!exchangeOrSay({{ItemId::kDiamond, -std::int64_t(offer.price), priceFrom(rowName(offer))},
                        {ItemId::kGold, offer.coins, rewardFrom(rowName(offer))}},
                       kCannotBuy))
        return;
    showReceived(formatRewards({{ItemId::kGold, offer.coins}}));
}

void MallUI::HideUI() {
    // The callback is taken out before it is called, so a second call of HideUI could not run it
    // again.
    std::exchange(DisposeCallback, {})();
    dispose();
}

}  // namespace KV::Scripts::module::Game
