// The legacy screens that are there to be read.
#pragma once

#include "match/legacy/high_scores.h"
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

/// The player's record: the games won against the computer and against people, their sum that the score service
/// gets, and how the service has answered. The service's list itself stays unseen.
class HighScoresScreen : public MenuScreen {
public:
    static constexpr const char* kName = "HighScores";
    HighScoresScreen(Table& table, engine::ui::Group& view);

    /// The pages of "status".
    enum Status { kOff, kChecking, kSending, kUnreachable, kSent, kOnline, kHeld, kUnsent };
    /// What the screen says of the service, from the client and the score that it reports.
    static Status statusOf(const kzHighScoresScript* client, int score);

private:
    void refresh() override;
    void showStatus();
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
