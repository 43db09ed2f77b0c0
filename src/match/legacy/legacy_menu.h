// The legacy canvas: which of its screens shows, and the animation between them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/ui/group.h"
#include "match/legacy/in_game_panel.h"
#include "match/table_part.h"

namespace match {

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

    /// Puts the canvas above the screens' layers.
    explicit LegacyMenu(Table& table);

    /// Changes at the top of a switch's animation. The table is played only on kInGame.
    std::string curScreen = kMainMenu;
    std::string prevScreen = kMainMenu;
    /// From 0, with a screen in place, to 1, with none; and the same for the title.
    double btnAnimValue = 1;
    double gameNamePos = 1;

    std::string pauseStatsText;
    ResultTexts result;

    void switchScreen(const std::string& targetScreen);
    void gameNameIn() { gameNameTargetPos = 0; }
    /// Runs on real time, so the menus move while the game is paused.
    void updateMenuSystem();

    void showOkButton(bool shown);
    void showPause();
    void showResult(bool newBestScore);

    // The settings whose change is seen or heard at once
    void onRoomEnabledToggle(bool value);
    void onDiamondsEnabledToggle(bool value);
    void onMusicSliderValueChange(float value);
    void onMusicSliderInGameValueChange(float value);

private:
    void applySettings();

    engine::Handle<engine::ui::Group> canvas_;
    std::optional<InGamePanel> panel_;
    std::optional<std::string> screenToGoAfterMenuAnim;
    double btnAnimTarget = 0;
    double btnAnimVel = 0;
    double gameNameTargetPos = 0;
    double gameNameVel = 0;
};

}  // namespace match
