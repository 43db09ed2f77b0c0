// The legacy screens that lie over a match: the pause and the two results.
#pragma once

#include "match/legacy/menu_screen.h"

namespace match {

class PauseScreen : public MenuScreen {
public:
    static constexpr const char* kName = "Pause";
    PauseScreen(Table& table, engine::ui::Group& view);

private:
    void refresh() override;
};

/// What both results have: turning stars, and a button each to play on and to leave.
class ResultScreen : public MenuScreen {
protected:
    ResultScreen(Table& table, engine::ui::Group& view);

private:
    void leave();
};

class GameOverScreen : public ResultScreen {
public:
    static constexpr const char* kName = "GameOver";
    GameOverScreen(Table& table, engine::ui::Group& view);

private:
    void refresh() override;

    engine::Handle<engine::ui::Group> gmOverWinnerParentTrans;
};

class GameOverSoloScreen : public ResultScreen {
public:
    static constexpr const char* kName = "GameOverSolo";
    GameOverSoloScreen(Table& table, engine::ui::Group& view) : ResultScreen(table, view) {}

private:
    void refresh() override;
};

}  // namespace match
