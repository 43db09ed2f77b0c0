// The legacy canvas: which of its screens shows, and the animation between them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/group.h"
#include "match/legacy/in_game_panel.h"
#include "match/table_part.h"
#include "native/components/exit_panel.h"

namespace match {

class MenuCanvas;

/// The words of the two legacy result screens.
struct ResultTexts {
    std::string title;
    std::array<std::string, 2> buttons;
    /// The racks won, or a solo game's score.
    std::string score;
    /// With markup.
    std::string bestScore;
};

class LegacyMenu : public TablePart {
public:
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kInGame = "InGame";
    static constexpr const char* kPause = "Pause";

    /// Puts the canvas above the screens' layers.
    explicit LegacyMenu(Table& table);
    ~LegacyMenu() override;

    /// The menus show and take touches only while they are open: from the home screen's card, or from a legacy pause or
    /// result, until the meta game takes over again.
    void open();
    void close();
    bool isOpen() const { return open_; }
    MenuCanvas& canvas() const { return *menus_; }

    /// Whether the match was started from these menus, or is one that only they offer.
    bool isLegacyMatch() const;
    /// Whether the player whose turn it is strikes with the canvas's meter rather than the display's slider.
    bool hasOwnPowerMeter() const;
    /// On a name screen, whether the names are filled in. Any other request is the meta game's, and closes the menus.
    bool admitStartRequest();

    /// Changes at the top of a switch's animation. The table is played only on kInGame.
    std::string curScreen = kMainMenu;
    std::string prevScreen = kMainMenu;
    /// From 0, with a screen in place, to 1, with none; and the same for the title.
    double btnAnimValue = 1;
    double gameNamePos = 1;

    std::string pauseStatsText;
    ResultTexts result;

    int consoleTapCount = 0;
    bool CHEAT_ENABLED = false;

    /// The title comes and goes with the main menu.
    void switchScreen(const std::string& targetScreen);
    void switchToPrevScreen() { requestScreen(prevScreen); }
    /// Runs it once the screen that shows has left.
    void doThisAfterAnim(engine::Action action);
    bool isLeavingScreen() const { return btnAnimTarget == 1; }
    const std::string& nextScreen() const { return screenToGoAfterMenuAnim ? *screenToGoAfterMenuAnim : curScreen; }
    void gameNameIn() { gameNameTargetPos = 0; }
    void gameNameOut() { gameNameTargetPos = 1; }
    /// Runs on real time, so the menus move while the game is paused.
    void updateMenuSystem();

    void showOkButton(bool shown);
    void showPause();
    void showResult(bool newBestScore);
    void playButtonClickSound();

    // The settings whose change is seen or heard at once
    void onRoomEnabledToggle(bool value);
    void onDiamondsEnabledToggle(bool value);
    void onMusicSliderValueChange(float value);
    void onMusicSliderInGameValueChange(float value);

private:
    void requestScreen(const std::string& targetScreen);
    void leaveScreen();
    void animateSwitch();
    void applySettings();

    engine::Handle<engine::ui::Group> canvas_;
    std::optional<InGamePanel> panel_;
    std::optional<ExitPanel> exitPanel_;
    std::unique_ptr<MenuCanvas> menus_;
    bool open_ = false;
    std::optional<std::string> screenToGoAfterMenuAnim;
    engine::Action whatToDoAfterMenuAnim;
    double btnAnimTarget = 0;
    double btnAnimVel = 0;
    double gameNameTargetPos = 0;
    double gameNameVel = 0;
};

}  // namespace match
