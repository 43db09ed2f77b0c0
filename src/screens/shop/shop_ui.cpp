/*
 * Sorts the shop's table into three shelves and sells from them. Each shelf's list asks its
 * renderer for rows, and the three renderers meet in ShowListItem, which sets up the cell and its
 * buy button. Items are bought through BuyItem1, which refills their list at once. Cues go through
 * BuyItem, and their buttons change when ADD_NEW_EQUIP or REFRESH_EQUIPINFO arrives.
 */
#include "screens/shop/shop_ui.h"

#include <fmt/core.h>

#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/math_util.h"
#include "modes/shared/ads.h"
#include "modes/shared/reports.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr const char* kPlacement = "box_mfzs";

// For a cue the first price that applies wins: videos, then diamonds, then gold. A cue with
// ADPrice 3 and diamondPrice 50 costs three videos. Items skip the test for videos.
bool costsVideos(const ShopEquipCSV& offer) { return offer.ADPrice >= 1; }
bool costsDiamonds(const ShopEquipCSV& offer) { return offer.diamondPrice >= 1; }

/// The offer's price for one of what it sells.
bool pay(const ShopEquipCSV& offer) {
    const std::vector<UserData::Change> buys{{offer.ID, 1, rewardFrom(rowName(offer))}};
    return costsDiamonds(offer) ? payDiamonds(offer.diamondPrice, rowName(offer), buys)
                                : payGold(offer.coinPrice, rowName(offer), buys);
}

// Picks the currency by the same test as pay, so the button shows the currency that will be
// charged.
void showPrice(ui::Button& button, const ShopEquipCSV& offer, Action onBuy) {
    const bool diamonds = costsDiamonds(offer);
    setOffer(button, diamonds ? PriceTag::Diamonds : PriceTag::Gold,
             MathUtil::GetFormatNum(diamonds ? offer.diamondPrice : offer.coinPrice), std::move(onBuy));
}

}  // namespace

ShopUI::ShopUI(mainScript&) { createUIAsync("ShopUI", "ShopUI", {this, &ShopUI::OnUIComplete}, {.isVisible = false}); }

void ShopUI::AddEvents() {
    CueListScreen::AddEvents();
    listen(EventSet::ADD_NEW_EQUIP, {this, &ShopUI::OnGetNewEquip});
    listen(EventSet::REFRESH_EQUIPINFO, {this, &ShopUI::RefreshEquip});
}

void ShopUI::OnUIComplete() {
    // Type 1 lands at index 0 and type 3 at index 2; a type outside that range makes `at` throw.
    // The shelves must be complete before they are filled, since fill takes its count from the
    // offers.
    for (const ShopEquipCSV& offer : CSVLoader::GetCSV<ShopEquipCSV>())
        shopEquipList.at(offer.type - 1).offers.push_back(offer);

    auto& [items, permanent, wearing] = shopEquipList;
    items.list = &mainView->at<ui::List>("list1");
    permanent.list = &mainView->at<ui::List>("list2/list");
    wearing.list = &mainView->at<ui::List>("list3/list");
    items.list->itemRenderer = {this, &ShopUI::ListItem1};
    permanent.list->itemRenderer = {this, &ShopUI::ListItem2};
    wearing.list->itemRenderer = {this, &ShopUI::ListItem3};

    items.fill();
    wearing.fill();
    // The pointer leads to an element of the member array and not to a local, so it stays good
    // after this method has returned, for as long as the screen exists.
    openInStages([shelf = &permanent] { shelf->fill(); });
}

void ShopUI::ShowListItem(Type type, int row, ui::Group& cell) {
    const ShopEquipCSV& offer = shelfOf(type).offers[row];
    if (type != kItems) {
        const EquipmentCSV& cue = CSVLoader::GetCSV<EquipmentCSV>()[offer.ID];
        showCuePrice(offer, cell);
        // The energy shown is the table's own figure, not that of a cue the player holds.
        return showCue(cell, cue, cue.energy);
    }

    const ItemCSV& item = CSVLoader::GetCSV<ItemCSV>()[offer.ID];
    cell.at<ui::Image>("icon").setPicture("Icon", std::to_string(offer.ID));
    cell.at("name").setText(item.name);
    // The table writes a line break as two characters, a backslash and an n.
    cell.at("desc").setText(replaceAll(item.describe, "\\n", "\n"));
    cell.at("num").setText(fmt::format("{}个", UserData::GetInstance().GetItemNum(offer.ID)));
    // The handler keeps a copy of the offer but just a reference to the cell. The animation plays
    // after BuyItem1 reports a payment, so a refused purchase leaves the cell still.
    showPrice(cell.at<ui::Button>("buyBtn"), offer, {this, [this, offer, &cell] {
                                                         if (BuyItem1(offer)) cell.transition("bought").play();
                                                     }});
}

void ShopUI::showCuePrice(const ShopEquipCSV& offer, ui::Group& cell) {
    const UserData& player = UserData::GetInstance();
    auto& button = cell.at<ui::Button>("buyBtn");
    const Action buy = [offer] { BuyItem(offer); };
    // Ownership is tested before any price, so an owned cue's button gets no handler and cannot
    // sell it again. Otherwise, with 2 of 3 videos watched, the label reads "2/3".
    if (player.FindEquip(offer.ID)) {
        setOffer(button, PriceTag::Owned, "", {});
    } else if (costsVideos(offer)) {
        setOffer(button, PriceTag::Videos, fmt::format("{}/{}", player.GetItemWatchADNum(offer.ID), offer.ADPrice),
                 buy);
    } else {
        showPrice(button, offer, buy);
    }
}

void ShopUI::RefreshEquipList(Type type) {
    const Shelf& shelf = shelfOf(type);
    // Goes by the cells the list has now, not by the offers, because the permanent shelf is filled
    // later than the others.
    for (int row = 0; row < shelf.list->count(); ++row) showCuePrice(shelf.offers[row], *shelf.list->cell(row));
}

void ShopUI::RefreshEquip() {
    for (const Type type : {kPermanentCues, kWearingCues}) RefreshEquipList(type);
}

void ShopUI::BuyItem(const ShopEquipCSV& offer) {
    if (costsVideos(offer)) {
        // The handler carries the id alone, so it needs neither the screen nor its offers. It
        // gives no cue itself; it reports the video on the event bus.
        offerVideo(kPlacement, [id = std::to_string(offer.ID)] {
            reportAd(kPlacement);
            EventManager::GetInstance().DispatchEvent(EventSet::AD_EQUIP_SEETIME, id);
        });
    } else {
        // The result can be dropped because a cue's button is refreshed by events.
        pay(offer);
    }
}

bool ShopUI::BuyItem1(const ShopEquipCSV& offer) {
    if (!pay(offer)) return false;
    // Filling the list again draws the new number owned, such as 4 after 3.
    RefreshList1();
    return true;
}

}  // namespace KV::Scripts::module::Game
