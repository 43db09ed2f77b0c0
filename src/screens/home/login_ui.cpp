/*
 * Builds the home screen and leads from it to the others. Once the view is ready, the buttons are
 * bound and the player's state is shown; then either the first level starts or the sign-in panel
 * may open by itself. Later changes arrive as events, whose handlers also serve for the first
 * fill, so that both take the same path. Starting a level, or going to the level map or the
 * classic menus, disposes this screen, while shops and popups open over it.
 */
#include "screens/home/login_ui.h"

#include <fmt/core.h>

#include "engine/io/prefs.h"
#include "engine/ui/image.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/time/game_tool.h"
#include "framework/update/local_content.h"
#include "match/main_script.h"
#include "modes/map/enter_level_ui.h"
#include "modes/shared/reports.h"
#include "modes/shared/wide_view.h"
#include "modes/versus/versus_entry.h"
#include "native/ads/ad_manager.h"
#include "native/promo/icon_push_manager.h"
#include "native/sdk_manager.h"
#include "screens/achievements/achievement_ui.h"
#include "screens/achievements/progress.h"
#include "screens/gifts/ad_gift_ui.h"
#include "screens/gifts/gashapon_ui.h"
#include "screens/home/name_ui.h"
#include "screens/home/setting_ui.h"
#include "screens/shop/bag_ui.h"
#include "screens/shop/mall_ui.h"
#include "screens/shop/shop_ui.h"
#include "screens/sign_in/circulate_ui.h"
#include "screens/sign_in/disposable_ui.h"

namespace KV::Scripts::module::Game {
using namespace engine;

LoginUI::LoginUI(mainScript& table) : main(&table) {
    // Asked for in the constructor, so each new home screen asks for the time again.
    table.GetServerTime();
    createUIAsync("MainUI", "MainUI", {this, &LoginUI::OnUIComplete}, {.isMatch = false});
}

void LoginUI::AddEvents() {
    MoneyScreen::AddEvents();
    listen(EventSet::REFRESH_SIGN, {this, &LoginUI::RefreshSignRedPoint});
    listen(EventSet::REFRESH_ACHIEVE, {this, &LoginUI::RefreshAchieve});
    listen(EventSet::REFRESH_ADGIFT, {this, &LoginUI::OnHideRed});
    listen(NameUI::kRenamed, {this, &LoginUI::OnReName});
}

void LoginUI::dispose() {
    // The panel goes first, while the handle to it still belongs to a standing screen.
    if (curSignPanel) curSignPanel->dispose();
    BaseSprite::dispose();
}

void LoginUI::OnUIComplete() {
    const UserData& user = UserData::GetInstance();
    keepViewWide(*this);
    Zr::ADManager::Instance()->LostPayListUpdate();
    playMusic(&SoundConfig::UIBGM);
    bindButtons();
    RefreshSignRedPoint(CheckSignStatus());
    showPlayer();
    if (user.adGiftCount == 0) OnHideRed();
    // Decided once for each home screen, by whether the ad is ready at this moment.
    mainView->at("giftBtn").visible = SDKManager::IsAdReady("home_mfzs");
    RefreshMoney();
    showEffects();
    IconPushManager::getInst().BindUI(&mainView->at<ui::Group>("promoList"), &mainView->at<ui::Group>("promoIcon1"),
                                      &mainView->at<ui::Group>("promoIcon2"));

    // The first level takes precedence, so a player sent there does not get the sign-in panel as
    // well. The three conditions after it are tried in order, and the first that fails spares the
    // rest.
    if (user.guideStatus.at(0) == 0) {
        startFirstLevel();
    } else if (CheckSignStatus() && GameTool::CheckNetWorkStatus() && GameTool::CheckLocalTime()) {
        OpenSignPanel();
    }
    // Sends the event that RefreshAchieve listens for, which is how the title's name and picture
    // are first filled in.
    CountAchiExp();
    // The start has come this far on the content that it has, so that a later one need not doubt it.
    update::LocalContent().clearMark();
}

void LoginUI::bindButtons() {
    // Each row ties a child of the main view to a method without arguments. A new button needs a
    // row here, and its name must match the layout.
    const std::pair<const char*, void (LoginUI::*)()> actions[] = {
        {"LevelBtn", &LoginUI::OnPVEGame},
        {"eightBallBtn", &LoginUI::OnPVPGame},
        {"classicBtn", &LoginUI::openClassicMenus},
        {"mallBtn", &LoginUI::OpenShop},
        {"bagBtn", &LoginUI::OpenBag},
        {"goldBtn", &LoginUI::OpenMall0},
        {"diamBtn", &LoginUI::OpenMall1},
        {"sign", &LoginUI::OpenSignPanel},
        {"AchievementBtn", &LoginUI::OpenAchievement},
        {"setBtn", &LoginUI::OpenSettingUI},
        {"ballBtn", &LoginUI::OnOpenBall},
        {"giftBtn", &LoginUI::OnGetAdGift},
    };
    for (const auto& [button, action] : actions) mainView->at(button).onClick.add({this, action});
}

void LoginUI::showPlayer() {
    const UserData& user = UserData::GetInstance();
    OnReName();
    mainView->at<ui::Loader>("reNameBtn/myHeadIcon").setPicture("Icon", fmt::format("H{}", user.myHeadIcon));
    // The stored level counts from 0 and the label from 1: a player at level 0 reads 第 1 关.
    mainView->at("LevelBtn/face").setText(fmt::format("第 {} 关", user.level + 1));
}

void LoginUI::showEffects() {
    constexpr double kHostScale = 100;
    showEffect("diamBtn/loader", "FX_mainUI_Diamonds");
    showEffect("goldBtn/loader", "FX_mainUI_Gold");
    showEffect("loader1", "FX_MainUI_GJZL");
    showEffect("loader2", "FX_MainUI_DZS");
    showEffect("loader3", "FX_mainUI_shop");
    showEffect("roleLoader", "RoleSpine", kHostScale);
}

// The chosen level and both modes are set before the start call, so that it finds them in place.
// The screen closes last, since the steps before it still use its handle to the table.
void LoginUI::startFirstLevel() {
    LevelStaticData& chosen = LevelStaticData::get();
    chosen.cityIndex = chosen.iconIndex = chosen.selectLevel = 0;
    main->setGameMode(int(GAME_MODE::Level));
    main->setModeType(int(MODE_TYPE::SINGLE_PLAYER));
    main->onClickStartGameBtn();
    // The same level is 0 in the choice above and 1 in the report.
    reportLevelEntry(1);
    dispose();
}

// The event has to carry a bool; std::get throws on any other type. OnUIComplete calls this
// directly with the first state.
void LoginUI::RefreshSignRedPoint(const EventData& shown) { mainView->at("redPoint").visible = std::get<bool>(shown); }

// The event has to carry an int, which is used as the page of "c1": 1 when a title can be claimed
// and 0 when not, as CountAchiExp sends it. The title's name and picture are not in the event but
// read afresh.
void LoginUI::RefreshAchieve(const EventData& flag) {
    mainView->at<ui::Group>("AchievementBtn").controller("c1").setPage(std::get<int>(flag));
    mainView->at("reNameBtn/achieveName").setText(TitleProgress::current().title.name);
    mainView->at<ui::Loader>("reNameBtn/achieve")
        .setPicture("Icon", titlePicture(UserData::GetInstance().myAchiveLevel));
}

// Serves both the first fill and the event from NameUI. The name is read from the user data, so it
// must be stored there before the event is sent.
void LoginUI::OnReName() {
    const std::string& name = UserData::GetInstance().myName;
    mainView->at("reNameBtn/name").setText(name);
    mainView->at("reNameBtn/unnamed").visible = name.empty();
}

void LoginUI::OnHideRed() { mainView->at("giftBtn/redPoint").visible = false; }

// Adds nothing up: it asks whether the current title can be claimed and passes the answer on as 1
// or 0.
void LoginUI::CountAchiExp() {
    EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_ACHIEVE, TitleProgress::current().claimable() ? 1 : 0);
}

bool LoginUI::CheckSignStatus() { return UserData::GetInstance().GetSignStatus(); }

void LoginUI::OnPVEGame() {
    playEffect(&SoundConfig::NorBtn);
    // The new screen receives the table only after its constructor has returned, and before this
    // screen, whose handle is copied, is disposed.
    openScreen<EnterLevelUI>().main = main;
    dispose();
}

void LoginUI::OnPVPGame() {
    playEffect(&SoundConfig::NorBtn);
    // Without a name the tap only opens the popup that asks for one.
    if (UserData::GetInstance().myName.empty()) {
        openScreen<NameUI>();
    } else {
        enterVersus(*main, this, /*fromHome=*/true);
    }
}

void LoginUI::openClassicMenus() {
    playEffect(&SoundConfig::NorBtn);
    main->openLegacyMenus();
    dispose();
}

void LoginUI::OpenShop() {
    playEffect(&SoundConfig::NorBtn);
    openScreen<ShopUI>(*main);
}

void LoginUI::OpenBag() {
    playEffect(&SoundConfig::NorBtn);
    openScreen<BagUI>(*main);
}

void LoginUI::OpenMall0() { openMall(MallUI::kGoldPage); }
void LoginUI::OpenMall1() { openMall(MallUI::kDiamondPage); }

// Hides one of the home screen's effects for as long as the mall is open. The mall calls the
// callback from its HideUI, which brings the effect back.
void LoginUI::openMall(int page) {
    ui::Widget& effect = mainView->at("loader2");
    effect.visible = false;
    openScreen<MallUI>(page).DisposeCallback = {&effect, [&effect] { effect.visible = true; }};
}

void LoginUI::OpenSignPanel() {
    playEffect(&SoundConfig::NorBtn);
    // Comes before the choice of panel, so that the choice is made on the state of the current
    // day.
    UserData::GetInstance().ResetStatusByDay();
    const Prefs& prefs = Prefs::get();
    // Both values must be there: a nonzero weekComplete with weekOver still at its default of -1
    // opens DisposableUI, while the same with weekOver at 0 opens CirculateUI.
    if (prefs.getInt(kFirstWeekKeys.weekComplete) != 0 && prefs.getInt(kFirstWeekKeys.weekOver, -1) != -1) {
        curSignPanel = &openScreen<CirculateUI>();
    } else {
        curSignPanel = &openScreen<DisposableUI>();
    }
}

void LoginUI::OpenAchievement() {
    playEffect(&SoundConfig::NorBtn);
    openScreen<AchievementUI>();
}

void LoginUI::OpenSettingUI() {
    playEffect(&SoundConfig::NorBtn);
    openScreen<SettingUI>();
}

void LoginUI::OnOpenBall() { openScreen<GashaponUI>(); }

void LoginUI::OnGetAdGift() { openScreen<ADGiftUI>(); }

}  // namespace KV::Scripts::module::Game
