// The legacy main menu, and the choices between it and the players' names.
#pragma once

#include "match/legacy/menu_screen.h"
#include "match/match_types.h"

namespace match {

class MainMenuScreen : public MenuScreen {
public:
    static constexpr const char* kName = "MainMenu";
    MainMenuScreen(Table& table, engine::ui::Group& view);

private:
    void chooseMode(GAME_MODE mode);
    void goToHighScores();
};

class SnookerRedScreen : public MenuScreen {
public:
    static constexpr const char* kName = "SnookerRedSelect";
    SnookerRedScreen(Table& table, engine::ui::Group& view);
};

/// Against the computer, or two players.
class ModeTypeScreen : public MenuScreen {
public:
    static constexpr const char* kName = "ModeTypeSelect";
    ModeTypeScreen(Table& table, engine::ui::Group& view);

private:
    void refresh() override;
};

}  // namespace match
