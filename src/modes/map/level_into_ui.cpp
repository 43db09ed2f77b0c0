/*
 * Presents the chosen level and leads the player into it. OnUIComplete loads the level's data and
 * fills in goals, rewards and boosters; tapping a booster that the player lacks brings up an offer
 * to buy it. The start button runs a chain of callbacks, from onGo through the long line offer and
 * the equipment check to startLevel, and the level begins only when both have called back. The
 * booster toggles hold the player's choice until then, so the view must live until startLevel has
 * read them.
 */
#include "modes/map/level_into_ui.h"

#include <array>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/click_guard.h"
#include "engine/ui/image.h"
#include "framework/levels/level_manager.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/exchanges.h"
#include "framework/player/user_data.h"
#include "framework/sound/sound_manager.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/math_util.h"
#include "match/main_script.h"
#include "modes/items/ad_long_line_ui.h"
#include "modes/level/level_tally.h"
#include "modes/map/enter_level_ui.h"
#include "modes/shared/reports.h"
#include "screens/shop/money_screen.h"

namespace KV::Scripts::module::Game {
using namespace engine;

namespace {

const LevelManager& levelManager() { return sceneObject("LevelManager").require<LevelManager>(); }

}  // namespace

// One row per booster, so that showing, buying and using them share the same code.
struct LevelIntoUI::Booster {
    const char* toggle;
    /// Of the controllers that pick its picture.
    int page;
    int item;
    const char* name;
    // Points to the flag in the per-match data that startLevel sets for this booster.
    bool PerMatchData::*inUse;

    // Static, because the click handlers keep references to its rows.
    static const std::array<Booster, 2> kAll;
};

// Defined outside the struct, since an array of Booster needs the complete type.
const std::array<LevelIntoUI::Booster, 2> LevelIntoUI::Booster::kAll{{
    {"item1", 0, ItemId::kGoldenCue, "黄金球杆", &PerMatchData::PropertyGoldRod},
    {"item2", 1, ItemId::kGlove, "手套", &PerMatchData::PropertyGlove},
}};

LevelIntoUI::LevelIntoUI() {
    createUIAsync("LevelUI", "LevelIntoUI", {this, &LevelIntoUI::OnUIComplete}, {.isDelay = true});
}

void LevelIntoUI::OnUIComplete() {
    const LevelStaticData& chosen = LevelStaticData::get();
    auto& view = mainView->at<ui::Group>("view");
    // Must be read before main is filled in below, as an empty main is what tells that the map
    // opened the dialog.
    view.at("backBtn").visible = !main;
    if (!main) {
        main = enterLevelUI->main;
        mainView->at("bg").onClick.add({this, &LevelIntoUI::dispose});
        view.at("backBtn").onClick.add({this, &LevelIntoUI::dispose});
    }
    // The goals, the rewards and the start chain all use levelInfo, so it is loaded before any of
    // them.
    levelInfo = levelManager().LoadLevel();

    view.at("levelNum").setText(std::to_string(chosen.selectLevel + 1));
    view.at<ui::Group>("levelType").controller("c1").setPage(levelInfo->LevelType);
    // Both lookups throw when out of range, so the chosen level has to be an unlocked one.
    view.at<ui::Group>("star").controller("c1").setPage(
        UserData::GetInstance().LevelData.at(chosen.cityIndex).at(chosen.iconIndex));
    view.at("goBtn").onClick.add({this, &LevelIntoUI::onGo});
    showGoals();
    showRewards();

    for (const Booster& booster : Booster::kAll) {
        auto& toggle = mainView->at<ui::Button>(booster.toggle);
        toggle.controller("c1").setPage(booster.page);
        // A tap that the guard held back would select a booster that the player does not own.
        toggle.guarded = false;
        toggle.onClick.add({this, [this, &booster] { choose(booster); }});
    }
    mainView->at("closeBtn").onClick.add({this, [this] { showOffer(false); }});
    showBelongings();
    // The mall opens over this dialog.
    listen(EventSet::REFRESH_MONEY, {this, &LevelIntoUI::showBelongings});
}

void LevelIntoUI::showGoals() {
    mainView->at("conditionTxt").setText(goalText(*levelInfo));
    // The layout's own text is for gold levels.
    if (!isPlayedForScore(*levelInfo)) mainView->at("otherTxt").setText(extraText(*levelInfo, true));
}

void LevelIntoUI::showRewards() {
    enum Page { kGold, kItem, kNothing };
    // With a LevelName set, the award parts are hidden and the level table is not consulted.
    if (!levelManager().LevelName.empty()) {
        for (const char* part : {"awardIcon", "otherGroup"}) mainView->at(part).visible = false;
        return;
    }
    // LevelID counts from 1 and the array from 0: level 12 is at index 11.
    const Level& level = LevelStaticData::get().levels->LevelArr.at(levelInfo->LevelID - 1);
    mainView->at("awardTxt").setText(MathUtil::GetFormatNum(LevelStaticData::GetAwardGoldNum(level.normalOutput)));
    mainView->at("otherGroup").visible = !level.additionalOutput.empty();

    auto& extra = mainView->at<ui::Group>("otherGroup/loader");
    const std::vector<Reward> rewards = parseRewards(level.additionalOutput);
    // Finds the first reward that is not gold; later ones are not shown.
    const auto item = std::ranges::find_if(rewards, [](const Reward& each) { return each.id != ItemId::kGold; });
    // Gold goes before an item: with both in the extra reward, just the gold appears.
    if (const int gold = LevelStaticData::GetAwardGoldNum(level.additionalOutput); gold > 0) {
        extra.controller("c1").setPage(kGold);
        extra.at("awardTxt").setText(MathUtil::GetFormatNum(gold));
    } else if (item != rewards.end()) {
        extra.controller("c1").setPage(kItem);
        extra.at("txt").setText(std::to_string(item->count));
        extra.at<ui::Loader>("loader").setPicture("Icon", std::to_string(item->id));
    } else {
        extra.controller("c1").setPage(kNothing);
    }
}

void LevelIntoUI::showBelongings() {
    const UserData& user = UserData::GetInstance();
    mainView->at("gold").setText(MathUtil::GetFormatNum(user.gold));
    for (const Booster& booster : Booster::kAll) {
        mainView->at<ui::Group>(booster.toggle).at("num").setText(std::to_string(user.GetItemNum(booster.item)));
    }
}

void LevelIntoUI::choose(const Booster& booster) {
    ui::ClickGuard::get().curTime = 0;
    // An owned booster needs no offer, and the toggle keeps the state that the tap gave it.
    if (UserData::GetInstance().GetItemNum(booster.item) > 0) return;

    const ItemCSV& item = CSVLoader::GetCSV<ItemCSV>()[booster.item];
    // The tap has already selected the toggle; it is taken back so that a booster the player lacks
    // does not look chosen.
    mainView->at<ui::Button>(booster.toggle).setSelected(false);
    mainView->at<ui::Group>("icon").controller("c1").setPage(booster.page);
    mainView->at("iconName").setText(booster.name);
    mainView->at("priceTxt").setText(MathUtil::GetFormatNum(item.price));
    // The table holds line breaks as a backslash followed by an n, which are turned into real ones
    // here.
    mainView->at("msg").setText(replaceAll(item.describe, "\\n", "\n"));
    ui::Widget& buyButton = mainView->at("buyBtn");
    // Both boosters share this button. Without the clearing, a tap could also buy the one offered
    // before.
    buyButton.onClick.clear();
    buyButton.onClick.add({this, [this, &booster] { buy(booster); }});
    showOffer(true);
}

void LevelIntoUI::showOffer(bool shown) { mainView->controller("offer").setPage(shown); }

void LevelIntoUI::buy(const Booster& booster) {
    const ItemCSV& item = CSVLoader::GetCSV<ItemCSV>()[booster.item];
    // The booster is handed over in the same call as the payment; when that fails, toggle and
    // counts stay as they are.
    if (!payGold(item.price, rowName(item), {{booster.item, 1, rewardFrom(rowName(item))}})) return;
    // A booster just bought counts as chosen for this level, as if its toggle had been tapped.
    mainView->at<ui::Button>(booster.toggle).setSelected(true);
    showBelongings();
}

void LevelIntoUI::onGo() {
    playEffect(&SoundConfig::NorBtn);
    // Nothing is started here; passRepairGate carries on when the offer is done.
    offerLongLine({this, &LevelIntoUI::passRepairGate}, true, levelInfo->LevelID);
}

void LevelIntoUI::passRepairGate() {
    UserData::GetInstance().CheckEquipBeforeEnterLevel({this, &LevelIntoUI::startLevel});
}

void LevelIntoUI::startLevel() {
    EventManager& events = EventManager::GetInstance();
    // Result screens still open from the level before close on these events; GoldLevelUI listens
    // for the second.
    events.DispatchEvent("WinUIDispose");
    events.DispatchEvent("GoldWinUIDispose");
    // The mode and type are set before the start button's handler runs, so that it finds a
    // single-player level.
    main->setGameMode(int(GAME_MODE::Level));
    main->setModeType(int(MODE_TYPE::SINGLE_PLAYER));
    main->onClickStartGameBtn();

    reportLevelEntry(levelInfo->LevelID);
    for (const Booster& booster : Booster::kAll) {
        // The order matters: takeOneForUse runs only for a selected toggle, so an unselected
        // booster is not used up. If none can be taken, the booster does not count as chosen.
        const bool chosen =
            mainView->at<ui::Button>(booster.toggle).selected() && takeOneForUse(booster.item, "a use in a level");
        // Written for both boosters, chosen or not, so that a flag from an earlier level does not
        // carry over.
        LevelStaticData::get().*booster.inUse = chosen;
        if (chosen) reportLevel("pve_Tool_pre", levelInfo->LevelID);
    }
    // Sent after the loop, when both flags are final.
    events.DispatchEvent("UseItem");

    dispose();
    // Empty when a screen other than the map opened the dialog.
    if (enterLevelUI) enterLevelUI->dispose();
}

}  // namespace KV::Scripts::module::Game
