/*
 * Runs the item buttons of a match: it shows the stock, offers an item that has run out, and puts
 * a used one into effect. Power, spin and the long line share useForMatch, which writes their
 * bonus to LevelStaticData, where a value other than zero also means that the item is in use.
 * Destroying a ball has a path of its own through the main script. After a use the counters are
 * refreshed and the panel closes.
 */
#include "modes/items/item_panel.h"

#include "framework/levels/level_static_data.h"
#include "framework/player/exchanges.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"
#include "framework/sound/sound_manager.h"
#include "match/table.h"
#include "modes/items/buy_item_ui.h"
#include "modes/shared/reports.h"
#include "modes/tutorial/guide_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr int kClosed = 0, kOpen = 1;

/// What GetAllItemNum counts: in a level every item, elsewhere those that last for the match.
constexpr int kLevelItems = 0, kMatchItems = 1;

// One row ties an item's id to its button, its counter and its click handler. The constructor, the
// counters and the total all walk this table, so a new row needs both widgets in the view.
constexpr struct {
    int id;
    const char* button;
    const char* counter;
    void (ItemPanel::*use)();
} kItems[] = {
    {ItemId::kPower, "ItemView/PowerItem", "ItemView/PowerItemNum", &ItemPanel::OnUsePower},
    {ItemId::kSpin, "ItemView/RotateItem", "ItemView/RotateItemNum", &ItemPanel::OnUseRoate},
    {ItemId::kLongLine, "ItemView/LongLineItem", "ItemView/LongLineItemNum", &ItemPanel::OnUseLongLine},
    {ItemId::kDestroyBall, "ItemView/destroyBallBtn", "ItemView/destroyItemNum", &ItemPanel::UseDestroyBall},
};

// Meant for the three items that last for the match: an id other than power or spin reads the
// guide line's bonus.
bool isInUse(int id) {
    const LevelStaticData& match = LevelStaticData::get();
    if (id == ItemId::kPower) return match.PropertyAdded != 0;
    return (id == ItemId::kSpin ? match.PropertyRotate : match.PropertyGuide) != 0;
}

// These values double as the marks that isInUse reads, so none may be 0. The power bonus is a
// fraction added to 1: without a rod's bonus, 0.3 makes the power slider show 1.3 times the pull.
void putInUse(int id) {
    constexpr float kPowerBonus = 0.3f;
    constexpr int kSpinBonus = 2, kLineBonus = 2;
    LevelStaticData& match = LevelStaticData::get();
    if (id == ItemId::kPower) match.PropertyAdded = kPowerBonus;
    if (id == ItemId::kSpin) match.PropertyRotate = kSpinBonus;
    if (id == ItemId::kLongLine) match.PropertyGuide = kLineBonus;
}

/// With none in stock, offers one; buying it runs `use`.
bool ownedOrOffered(int id, Action use) {
    // False means that the caller must stop. If the player buys, `use` starts the handler afresh,
    // and this test then finds the new item.
    if (UserData::GetInstance().GetItemNum(id) > 0) return true;
    openScreen<BuyItemUI>(id, std::move(use));
    return false;
}

}  // namespace

ItemPanel::ItemPanel(ui::Group& view, mainScript& main)
    : view_(&view), main_(&main), total_(&view.at("itemBtn/PowerItemNum")) {
    for (const auto& marker : view.at<ui::Group>("buffList").children()) marker->visible = false;
    for (const auto& item : kItems) view.at(item.button).onClick.add({this, item.use});
    view.at("itemBtn").onClick.add({this, &ItemPanel::OpenItem});
    view.at("ItemView/bg").onClick.add({this, [this] {
                                            playEffect(&SoundConfig::NorBtn);
                                            close();
                                        }});
    ResetItemNum();
}

bool ItemPanel::inLevel() const { return main_->table().rack.isLevel(); }

void ItemPanel::ResetItemNum() {
    for (const auto& item : kItems)
        view_->at(item.counter).setText(std::to_string(UserData::GetInstance().GetItemNum(item.id)));
    total_->setText(std::to_string(GetAllItemNum(inLevel() ? kLevelItems : kMatchItems)));
}

// With 2 power, 1 spin, no long line and 3 ball destroyers in stock, kLevelItems gives 6 and
// kMatchItems gives 3.
std::int64_t ItemPanel::GetAllItemNum(int type) {
    std::int64_t usable = 0;
    for (const auto& item : kItems) {
        if (item.id != ItemId::kDestroyBall || type == kLevelItems)
            usable += UserData::GetInstance().GetItemNum(item.id);
    }
    return usable;
}

void ItemPanel::OpenItem() {
    playEffect(&SoundConfig::NorBtn);
    ResetItemNum();
    view_->controller("c5").setPage(kOpen);
    // Page 0 stands for a level and page 1 for other matches.
    view_->at<ui::Group>("ItemView").controller("c1").setPage(!inLevel());
}

void ItemPanel::close() { view_->controller("c5").setPage(kClosed); }

void ItemPanel::reportUse() const {
    // levelInfo is followed in the level's branch alone, so a match without a level never touches
    // it.
    inLevel() ? reportLevel("pve_Tool_in", main_->table().series.levelInfo->LevelID) : reportVersus("pvp_Tool");
}

void ItemPanel::OnUsePower() { useForMatch(ItemId::kPower, &ItemPanel::OnUsePower); }

void ItemPanel::OnUseRoate() { useForMatch(ItemId::kSpin, &ItemPanel::OnUseRoate); }

void ItemPanel::OnUseLongLine() { useForMatch(ItemId::kLongLine, &ItemPanel::OnUseLongLine); }

// The handler passed in is the public method that called this, so that a purchase can repeat the
// whole use, checks included.
void ItemPanel::useForMatch(int id, void (ItemPanel::*handler)()) {
    playEffect(&SoundConfig::NorBtn);
    // This comes before the stock check, or a player with none left would be asked to buy an item
    // that is already in effect.
    if (isInUse(id)) return void(openScreen<TipsUI>("当局已使用"));
    if (!ownedOrOffered(id, {this, handler})) return;

    // The item is taken before anything is reported or granted, so a failed withdrawal leaves the
    // match unchanged.
    if (!takeOneForUse(id, "a use in a match")) return;
    reportUse();
    putInUse(id);
    ResetItemNum();
    // The marker is found by the distance from kPower, which is marker 0. The ids of spin and the
    // long line must therefore match the order of buffList's children.
    view_->at<ui::Group>("buffList").children().at(id - ItemId::kPower)->visible = true;
    close();
}

void ItemPanel::UseDestroyBall() {
    playEffect(&SoundConfig::NorBtn);
    // While this guide is up, the ball goes without a look at the stock, an offer or a report.
    if (GuideManager::GetInstance().guideSp) {
        main_->UseDestroyBall(true);
        return close();
    }
    if (!ownedOrOffered(ItemId::kDestroyBall, {this, &ItemPanel::UseDestroyBall})) return;
    reportUse();
    main_->UseDestroyBall(false);
    ResetItemNum();
    close();
}

}  // namespace KV::Scripts::module::Game
