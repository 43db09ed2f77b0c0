// The legacy screens that are there to be read.
#pragma once

#include "match/legacy/menu_screen.h"

namespace match {

class HelpScreen : public MenuScreen {
public:
    static constexpr const char* kName = "Help";
    HelpScreen(Table& table, engine::ui::Group& view);
};

/// A tab for each game, in the order of GAME_MODE. It opens on the one last chosen to play.
class RulesScreen : public MenuScreen {
public:
    static constexpr const char* kName = "Rules";
    RulesScreen(Table& table, engine::ui::Group& view);

private:
    void refresh() override;
    void switchRulesGroup(int val);

    engine::Handle<engine::ui::Widget> rulesSelectedTabArrowTrans;
    uiTabAnimate tab_{false};
    uiTabAnimate page_{true};
};

class StatsScreen : public MenuScreen {
public:
    static constexpr const char* kName = "Stats";
    StatsScreen(Table& table, engine::ui::Group& view);

private:
    void refresh() override;
};

/// What the player has to show on the online list.
class HighScoresScreen : public MenuScreen {
public:
    static constexpr const char* kName = "HighScores";
    HighScoresScreen(Table& table, engine::ui::Group& view);

private:
    void refresh() override;
};

/// The version and the outside links. Every tenth tap on its logo opens the console.
class AboutScreen : public MenuScreen {
public:
    static constexpr const char* kName = "About";
    AboutScreen(Table& table, engine::ui::Group& view);

private:
    void offerLinks();
    void onClickConsoleBtn();
};

}  // namespace match
