/*
 * Runs the display over a match: its buttons, panels, counters, messages and player cards.
 * OnUIComplete wires the loaded view and remembers its widgets; SetMainScript then ties it to a
 * match and creates the helpers for power, aim, spin, items and the tutorial. In a level,
 * SetGameMode follows and adds a LevelSide. After that the overridden methods show what the match
 * reports, taps open panels or screens, and followTable keeps layout and counts current. dispose
 * withdraws the tutorial's guide and stops the helpers that still listen.
 */
#include "modes/display/game_ui.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/sound/sound_manager.h"
#include "match/legacy/screens/info_screens.h"
#include "match/table.h"
#include "modes/display/side_columns.h"
#include "modes/level/campaign.h"
#include "modes/results/exit_game_ui.h"
#include "modes/shared/contestants.h"
#include "modes/shared/reports.h"
#include "modes/tutorial/guide_manager.h"
#include "modes/tutorial/guide_sp_ui2.h"
#include "modes/versus/pve_rule_ui.h"
#include "modes/versus/pvp_rule_ui.h"
#include "native/sdk_manager.h"
#include "screens/home/setting_ui.h"
#include "screens/shop/bag_ui.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr int kClosed = 0, kOpen = 1;
/// The pages of "c2" with only the player's own card, and with a level's title.
constexpr int kAlone = 2;
constexpr int kLevelTitle = 1;
/// The counts of the item button and of the item panel, and whether a tap buys one where there is none.
constexpr struct {
    const char* counter;
    bool offersToBuy;
} kCounts[] = {{"itemBtn/PowerItemNum", false},
               {"ItemView/destroyItemNum", true},
               {"ItemView/PowerItemNum", true},
               {"ItemView/RotateItemNum", true},
               {"ItemView/LongLineItemNum", true}};

}  // namespace

GameUI::GameUI() { createUIAsync("GameUI", "GameUI", {this, &GameUI::OnUIComplete}); }

void GameUI::OnUIComplete() {
    ui::Group& view = *mainView;
    showEffect("PVETitle/effect", "FX_Daojishi_Tip");

    view.at("ballBtn").onClick.add({this, &GameUI::ShowBallThumb});
    view.at("ballCenterView/mask/mask").onClick.add({this, &GameUI::ResetController});
    view.at("bg").onClick.add({this, &GameUI::ResetController});
    view.at("backBtn").onClick.add({this, &GameUI::ShowSetView});
    view.at("setView/bg").onClick.add({this, &GameUI::ResetSetView2});
    view.at("setView/exitBTN").onClick.add({this, &GameUI::OnExit});
    view.at("ruleBtn").onClick.add({this, &GameUI::OpenPVPRule});
    view.at("bagBtn").onClick.add({this, &GameUI::OpenBag});
    view.at("setView/setBtn").onClick.add({this, &GameUI::ResetSetView});

    for (const char* name :
         {"powerBarBg", "powerSlider", "dirBar", "backBtn", "ruleBtn", "itemBtn", "bagBtn", "ballBtn"}) {
        turnControls_.emplace_back(&view.at(name));
    }
    for (const char* name : {"backBtn", "ruleBtn", "powerBarBg", "powerSlider", "powerBar", "bagBtn"})
        leftColumn_.emplace_back(&view.at(name));
    for (const char* name : {"ballBtn", "buffList", "dirBar", "itemBtn"}) rightColumn_.emplace_back(&view.at(name));
    // The panel's backdrop is left out, so it keeps its place while the items move with the right
    // column.
    for (const auto& inPanel : view.at<ui::Group>("ItemView").children()) {
        if (inPanel->name != "bg") rightColumn_.emplace_back(inPanel.get());
    }
    for (const auto& [counter, offersToBuy] : kCounts) counts_.emplace_back(&view.at(counter), offersToBuy);
    SetActive(false);
    doFrame({this, &GameUI::followTable});
}

void GameUI::followTable() {
    if (!main) return;
    dockColumns();
    showCounts();
}

void GameUI::dockColumns() {
    // x is the inset of the left column and y that of the right, both counted inwards: (30, 20)
    // moves the left one by 30 and the right one by -20.
    const Vec2 insets = columnInsets(main->table());
    for (const auto& widget : leftColumn_) {
        if (widget) widget->offset.x = insets.x;
    }
    for (const auto& widget : rightColumn_) {
        if (widget) widget->offset.x = -insets.y;
    }
}

void GameUI::showCounts() {
    for (const auto& [count, offersToBuy] : counts_) {
        if (!count) continue;
        // Goes by the text on show, so anything but "0" counts as some. At "0" the panel's
        // PowerItemNum and PowerItemNumBadge vanish and PowerItemNumBuy appears, while the item
        // button's Buy mark stays hidden.
        const bool none = count->text() == "0";
        const ui::Group& corner = *count->parent();
        count->visible = corner.at(count->name + "Badge").visible = !none;
        corner.at(count->name + "Buy").visible = none && offersToBuy;
    }
}

void GameUI::AddEvents() {
    listen("ReLive", {this, &GameUI::OnRelive});
    listen("RePlay", {this, &GameUI::OnRePlay});
    listen("AddLevel", {this, &GameUI::OnAddLevel});
    listen("NextLevel", {this, &GameUI::OnNextLevel});
    listen("GameUIDispose", {this, &GameUI::OnDispose});
    listen("InGloveHole", {this, &GameUI::InGloveHole});
    listen(EventSet::REFRESH_EQUIPINFO, {this, &GameUI::OnChangeRod});
}

// Needs the loaded view. main is set first because showPlayers reads it, and dirBar is made before
// the lender, which is given a reference to it.
void GameUI::SetMainScript(mainScript& value) {
    main = &value;
    slider.emplace(*mainView, value);
    dirBar.emplace(*mainView, value);
    _joystick.emplace(*mainView, value);
    items_.emplace(*mainView, value);
    ControlLender* lender = &lender_.emplace(*mainView, value, *dirBar);
    // Subscribed here and not with the others in AddEvents, because there is no lender to call
    // before this point.
    listen("AddUIToGuideSp", {lender, &ControlLender::AddUIToGuideSp});
    listen("BackUIToOri", {lender, &ControlLender::BackUIToOri});
    showPlayers();
    playMusic(&SoundConfig::BallBGM);
}

match::LevelDisplay& GameUI::SetGameMode(GAME_MODE /*modeType*/, std::shared_ptr<const LevelInfo> levelInfo) {
    for (const char* name : {"tip", "win", "fail"}) mainView->at(name).visible = false;
    // Takes the place of the handler from OnUIComplete, so that a level opens its own rules.
    mainView->at("ruleBtn").onClick.set({this, &GameUI::OpenPVERule});
    mainView->controller("c2").setPage(kLevelTitle);

    // Dereferences main, so SetMainScript must have run. The reference returned points into level_
    // and is good for as long as that holds this object.
    LevelSide* level = &level_.emplace(*this, *main, std::move(levelInfo));
    listen("UseItem", {level, &LevelSide::UseItem});
    return *level;
}

// In a level its LevelSide answers, otherwise the match itself.
void GameUI::OnRelive() { level_ ? level_->OnRelive() : main->OnReLive(); }

void GameUI::OnRePlay() { main->OnRePlay(); }

void GameUI::OnAddLevel(const EventData& stars) { recordWin(std::get<int>(stars)); }

void GameUI::OnNextLevel() {
    goToNextLevel(*main);
    dispose();
}

void GameUI::closePopups() {
    _joystick->RemoveEvents();
    for (const char* panel : {"c1", "c4", "c5"}) mainView->controller(panel).setPage(kClosed);

    const Handle<GuideSp> guide = GuideManager::GetInstance().guideSp;
    if (guide) guide->withdraw();
    const ui::Group& layer = *mainView->parent();
    for (const auto& open : LayerManager::getInst().openScreens()) {
        // The tutorial stays, and so does the budget's hint, which explains an end that it may have come with.
        if (!open.screen || open.screen.get() == guide.get() || dynamic_cast<GuideSpUI2*>(open.screen.get())) continue;
        // A later place in the layer means drawn over the display; screens beneath it stay open.
        if (layer.indexOf(*open.screen->mainView) > layer.indexOf(*mainView)) open.screen->dispose();
    }
}

void GameUI::dispose() {
    // Done before the view is disposed of, since the guide's overlay may still hold a control lent
    // from it. A repeated call leaves the guide alone.
    if (const auto guide = GuideManager::GetInstance().guideSp; guide && !hasDispose()) guide->withdraw();
    MatchDisplay::dispose();
    // These are empty if the display closes before SetMainScript, and level_ also outside levels.
    if (level_) level_->close();
    if (slider) slider->close();
    if (dirBar) dirBar->close();
    if (_joystick) _joystick->RemoveEvents();
}

void GameUI::showPlayers() {
    showContestants(*mainView, *main);
    const match::Rack& rack = main->table().rack;
    // In a level, SetGameMode comes later and puts the title's page in place of this one.
    if (rack.isSolo()) mainView->controller("c2").setPage(kAlone);

    const bool narrow = rack.gameMode != GAME_MODE::EIGHT_BALL;
    mainView->controller("cards").setPage(narrow);
    for (const char* mark : {"effect", "playerEffect"}) showEffect(mark, narrow ? "FX_Head_Tip_Narrow" : "FX_Head_Tip");
    SetHeadEffect(true);
}

void GameUI::SetHeadEffect(bool value) {
    mainView->at("effect").visible = value;
    mainView->at("playerEffect").visible = !value;
}

void GameUI::SetActive(bool value) {
    for (const Handle<ui::Widget>& control : turnControls_) {
        if (control) control->visible = value;
    }
    // Must follow the loop, which may just have shown the bar and the slider that such a menu
    // replaces. On the first call, from OnUIComplete, main is still null.
    if (main && main->table().menu.hasOwnPowerMeter())
        mainView->at("powerBarBg").visible = mainView->at("powerSlider").visible = false;
    if (value && _joystick) _joystick->ResetThumb();
}

void GameUI::SetCombo() {
    constexpr double kDelay = 0.5;
    // Starting from -1, the first pot gives 0 and shows nothing, and the second gives 1 and shows
    // "+1". showCombo reads the number when the delay is over, so a ResetCombo in the meantime
    // silences it.
    ++comboNum;
    doOnce(kDelay, {this, &GameUI::showCombo});
}

void GameUI::showCombo() {
    if (comboNum <= 0) return;
    playEffect(&SoundConfig::ContinuityHit);
    mainView->at("combo/txt").setText(fmt::format("+{}", comboNum));
    mainView->transition("t1").play();
    UserData::GetInstance().SetAchivementData(AchievementId::kCombos, 1);
}

void GameUI::SetBallState(const std::vector<int>& mine, const std::vector<int>& theirs) {
    showBalls("myBalls", mine);
    showBalls("playerBalls", theirs);
}

void GameUI::showBalls(const char* listName, const std::vector<int>& indexes) {
    ui::List& list = mainView->at<ui::List>(listName);
    // The renderer holds its own copy, since the list may call it after `indexes` is gone. It is
    // set before the count, so that new cells are filled by it.
    list.itemRenderer = [indexes](int item, ui::Group& cell) { cell.controller("c1").setPage(indexes[item]); };
    list.setCount(int(indexes.size()));
}

void GameUI::ShowBottomMsg(const std::string& msg) {
    mainView->at("tips/msg").setText(msg);
    mainView->transition("t0").play();
}

void GameUI::ShowMidMsg(const std::string& msg, Action onEnd) {
    mainView->at("midMsg").setText(msg);
    mainView->transition("t2").play(std::move(onEnd));
}

void GameUI::ShowMidMsg2(int msg, Action onEnd) {
    if (msg == match::kYourTurn) playEffect(&SoundConfig::ChangePlayer);
    mainView->at<ui::Group>("tip").controller("c1").setPage(msg);
    mainView->transition("t3").play(std::move(onEnd));
}

bool GameUI::isShowingMessage() const {
    // The bottom line and the combo, on t0 and t1, do not count here.
    return mainView->transition("t2").playing() || mainView->transition("t3").playing();
}

void GameUI::ShowBallThumb() {
    playEffect(&SoundConfig::NorBtn);
    // The joystick listens from here until ResetController, closePopups or dispose.
    _joystick->AddEvents();
    mainView->controller("c1").setPage(kOpen);
}

void GameUI::ResetController() {
    playEffect(&SoundConfig::NorBtn);
    _joystick->RemoveEvents();
    mainView->controller("c1").setPage(kClosed);
}

void GameUI::OpenBag() {
    playEffect(&SoundConfig::NorBtn);
    openScreen<BagUI>(*main);
}

void GameUI::OpenPVPRule() {
    match::Table& table = main->table();
    // With no menu open the rules come as a popup; otherwise the match is paused and its menu
    // turns to them.
    if (!table.menu.isOpen()) return void(openScreen<PVPRuleUI>());
    table.flow.pauseGameFunction();
    table.menu.switchScreen(match::RulesScreen::kName);
}

void GameUI::OpenPVERule() { openScreen<PVERuleUI>(); }

void GameUI::ShowSetView() {
    playEffect(&SoundConfig::NorBtn);
    // A legacy match just pauses, without the advertisement or the settings screen.
    if (main->table().menu.isLegacyMatch()) return main->table().flow.pauseGameFunction();
    SDKManager::ShowInterstitial("pause");
    reportAd("pause");
    // The settings are given OnExit here. ResetSetView opens them without it, from a panel that
    // has an exit button of its own.
    openScreen<SettingUI>(Action(this, &GameUI::OnExit));
}

void GameUI::ResetSetView() {
    // Plays the click too, so no sound is added here.
    ResetSetView2();
    openScreen<SettingUI>();
}

void GameUI::ResetSetView2() {
    playEffect(&SoundConfig::NorBtn);
    mainView->controller("c4").setPage(kClosed);
}

void GameUI::OnExit() {
    ResetSetView2();
    openScreen<ExitGameUI>(main->table().series.levelInfo, *this);
}

void GameUI::OnDispose() {
    playMusic(&SoundConfig::BallBGM);
    dispose();
}

}  // namespace KV::Scripts::module::Game
