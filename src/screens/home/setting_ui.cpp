/*
 * Shows the saved switches and writes each change back through the user data at once, so closing
 * the popup needs no saving step. The same layout serves inside and outside a match: whether an
 * exit action was given decides the page.
 */
#include "screens/home/setting_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/click_guard.h"
#include "framework/player/user_data.h"
#include "native/areas/core_manager.h"
#include "native/sdk_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;

SettingUI::SettingUI(Action onExit) : callback(std::move(onExit)) {
    createUIAsync("MainUI", "SettingUI", {this, &SettingUI::OnUIComplete});
}

void SettingUI::OnUIComplete() {
    auto& view = mainView->at<ui::Group>("view");
    view.controller("c1").setPage(callback ? 1 : 0);
    mainView->at("bg").onClick.add({this, &SettingUI::dispose});
    view.at("closeBtn").onClick.add({this, &SettingUI::dispose});
    view.at("exitBtn").onClick.add({this, &SettingUI::exitMatch});

    // Sets the switch from the saved value before adding the handler. Only 1 counts as on.
    const auto bindSwitch = [&](const char* name, int value, void (SettingUI::*onTap)()) {
        auto& button = view.at<ui::Button>(name);
        button.setSelected(value == 1);
        // A tap that the guard held back would flip the switch and leave the setting as it was.
        button.guarded = false;
        button.onClick.add({this, onTap});
    };
    const UserData& user = UserData::GetInstance();
    bindSwitch("music", user.music, &SettingUI::SetMusic);
    bindSwitch("sound", user.sound, &SettingUI::SetSound);
    bindSwitch("shake", user.shake, &SettingUI::SetShake);

    view.at("n12").onClick.add([] { SDKManager::ShowPrivacy(); });
    view.at("n13").onClick.add([] { SDKManager::ShowUserAgree(); });
    view.at("verTxt").setText("游戏版本：" + Zr::CoreManager::Instance()->GetVerName());
}

int SettingUI::acceptSwitch(const std::string& name) {
    ui::ClickGuard::get().curTime = 0;
    // Reads the state from the switch instead of inverting the saved value, so the two cannot
    // drift apart. This counts on the button having flipped before its handler runs.
    return mainView->at<ui::Button>("view/" + name).selected() ? 1 : 0;
}

void SettingUI::SetMusic() { UserData::GetInstance().SetMusic(acceptSwitch("music")); }
void SettingUI::SetSound() { UserData::GetInstance().SetSound(acceptSwitch("sound")); }
void SettingUI::SetShake() { UserData::GetInstance().SetShake(acceptSwitch("shake")); }

// Calls the action without a check, as the exit button belongs to the page that is chosen only
// when there is one. The action runs before the popup that holds it is disposed.
void SettingUI::exitMatch() {
    callback();
    dispose();
}

}  // namespace KV::Scripts::module::Game
