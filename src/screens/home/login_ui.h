// The home screen, from which everything outside a match is reached. Every return to it builds a new one.
#pragma once

#include "screens/shop/money_screen.h"

class mainScript;

namespace KV::Scripts::module::Game {

/// For a player who has not been through the tutorial's first line, it starts the first level and closes at once.
class LoginUI : public MoneyScreen {
public:
    explicit LoginUI(mainScript& table);

    void AddEvents() override;
    void dispose() override;

private:
    void OnUIComplete();
    void bindButtons();
    void showPlayer();
    void showEffects();
    void startFirstLevel();

    void RefreshSignRedPoint(const EventData& shown);
    void RefreshAchieve(const EventData& flag);
    void OnReName();
    void OnHideRed();
    static void CountAchiExp();
    static bool CheckSignStatus();

    void OnPVEGame();
    void OnPVPGame();
    void openClassicMenus();
    void OpenShop();
    void OpenBag();
    void OpenMall0();
    void OpenMall1();
    void openMall(int page);
    void OpenSignPanel();
    void OpenAchievement();
    void OpenSettingUI();
    void OnOpenBall();
    void OnGetAdGift();

    engine::Handle<mainScript> main;
    /// Closed together with the home screen.
    engine::Handle<BaseSprite> curSignPanel;
};

}  // namespace KV::Scripts::module::Game
