/*
 * Shows one item from the item table with its price and sells it for gold. A successful purchase
 * closes the screen and runs the callback, while closing it by the background or the button runs
 * nothing.
 */
#include "modes/items/buy_item_ui.h"

#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "screens/shop/money_screen.h"

namespace KV::Scripts::module::Game {
using namespace engine;

BuyItemUI::BuyItemUI(int itemId, Action onBought) : id(itemId), callback(std::move(onBought)) {
    createUIAsync("GameUI", "BuyItemUI", {this, &BuyItemUI::OnUIComplete});
}

void BuyItemUI::OnUIComplete() {
    const ItemCSV& item = CSVLoader::GetCSV<ItemCSV>()[id];
    auto& view = mainView->at<ui::Group>("view");
    view.at<ui::Loader>("tile/icon").setPicture("Icon", std::to_string(id));
    view.at("nameTxt").setText("道具名称：" + item.name);
    // The table writes a line break as a backslash followed by n, which is turned into a real one
    // here.
    view.at("msgTxt").setText("道具描述：" + replaceAll(item.describe, "\\n", "\n"));
    view.at("btn/gold").setText(std::to_string(item.price));
    view.at("btn").onClick.add({this, &BuyItemUI::OnBuyItem});
    for (const char* way : {"bg", "view/closeBtn"}) mainView->at(way).onClick.add({this, &BuyItemUI::dispose});
}

void BuyItemUI::OnBuyItem() {
    const ItemCSV& item = CSVLoader::GetCSV<ItemCSV>()[id];
    // If the payment does not go through, the screen stays open and the callback is not run. The
    // callback may be the very handler that opened this screen, so the item has to be paid for
    // before it runs.
    if (!payGold(item.price, rowName(item), {{id, 1, rewardFrom(rowName(item))}})) return;
    dispose();
    callback();
}

}  // namespace KV::Scripts::module::Game
