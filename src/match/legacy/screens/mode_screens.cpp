/*
 * Leads the player from the main menu to the screen where names are entered, and records each
 * choice in the table's series on the way. A solo mode goes there directly; the others pass
 * through the choice of one or two players, and snooker asks for the number of reds before that.
 * The screens hand nothing to each other: each one writes to the series before it switches, and
 * the next reads it from there.
 */
#include "match/legacy/screens/mode_screens.h"

#include "framework/service_addresses.h"
#include "match/legacy/menu_canvas.h"
#include "match/legacy/screens/info_screens.h"
#include "match/legacy/screens/player_screens.h"
#include "match/legacy/screens/settings_screens.h"
#include "match/table.h"

namespace match {
using namespace engine;
namespace {

/// A player who has never chosen how to strike does that first.
void goToPlayers(Table& table, MODE_TYPE type) {
    // The mode type has to be stored first, because nameScreenOf() chooses between the solo and
    // the two-card screen by it.
    table.series.setModeType(type);
    table.menu.switchScreen(table.settings.userSelControlDone ? nameScreenOf(table.series) : ControlScreen::kName);
}

}  // namespace

MainMenuScreen::MainMenuScreen(Table& table, ui::Group& view) : MenuScreen(table, view) {
    using enum GAME_MODE;
    // Pairs each card's path in the view with the mode it starts, so a new card needs only a new
    // entry here.
    constexpr std::pair<const char*, GAME_MODE> kCards[] = {
        {"BG/EightBall", EIGHT_BALL}, {"BG/NineBall", NINE_BALL},   {"BG/UKEightBall", UK_EIGHT_BALL},
        {"BG/Snooker", SNOOKER},      {"BG/TimeTrial", TIME_TRIAL}, {"BG/Matrix", MATRIX},
        {"BG/Practice", PRACTICE}};
    // The card is captured by value, as the handler runs long after the loop variable is gone.
    for (const auto& card : kCards) onTap(card.first, [this, card] { chooseMode(card.second); });

    onTap("BackBtn", [this] { table_.flow.BackToLoginUI(); });
    onTap("BG/Dock/SettingsBtn", [this] { table_.menu.canvas().screen<SettingsScreen>().goToSettings(); });
    leadsTo("BG/Dock/StatsBtn", StatsScreen::kName);
    leadsTo("BG/Dock/RulesBtn", RulesScreen::kName);
    leadsTo("BG/Dock/HelpBtn", HelpScreen::kName);
    leadsTo("BG/Dock/AboutBtn", AboutScreen::kName);
    onTap("BG/Dock/HighScoresBtn", [this] { goToHighScores(); });
    // The bool serves as the page number: 1 when an address for the score service is set, 0 when
    // it is empty.
    view.controller("scores").setPage(!ServiceAddresses::get().scoreService.empty());
    animate(uiBobAnim(at("BG/Dock/HighScoresBtn/Badge")));
}

void MainMenuScreen::chooseMode(GAME_MODE mode) {
    Series& series = table_.series;
    // Stored before anything else, since the series is asked next whether it is solo, and
    // ModeTypeScreen reads the mode for its page and its way back.
    series.gameMode = mode;
    if (series.isSoloMode()) return goToPlayers(table_, MODE_TYPE::SOLO);
    table_.menu.switchScreen(mode == GAME_MODE::SNOOKER ? SnookerRedScreen::kName : ModeTypeScreen::kName);
}

void MainMenuScreen::goToHighScores() {
    table_.menu.switchScreen(HighScoresScreen::kName);
    table_.kzHighScoresComp->getScores();
    // Opening the scores counts as having seen them, so the badge goes out.
    at("BG/Dock/HighScoresBtn/Badge").visible = false;
}

SnookerRedScreen::SnookerRedScreen(Table& table, ui::Group& view) : MenuScreen(table, view) {
    leadsTo("BackBtn", MainMenuScreen::kName);
    for (const int reds : {3, 6, 10, 15}) {
        // The number is part of the button's name: 6 reds are chosen with "BG/Reds6".
        onTap("BG/Reds" + std::to_string(reds), [this, reds] {
            table_.series.setSnookerRedsCount(reds);
            table_.menu.switchScreen(ModeTypeScreen::kName);
        });
    }
}

ModeTypeScreen::ModeTypeScreen(Table& table, ui::Group& view) : MenuScreen(table, view) {
    onTap("BackBtn", [this] {
        // Looked up at each tap, not when the screen is built, because the mode may have changed
        // since. Snooker goes back to the choice of reds, the step that only it has.
        const bool snooker = table_.series.gameMode == GAME_MODE::SNOOKER;
        table_.menu.switchScreen(snooker ? SnookerRedScreen::kName : MainMenuScreen::kName);
    });
    onTap("BG/SinglePlayer", [this] { goToPlayers(table_, MODE_TYPE::SINGLE_PLAYER); });
    onTap("BG/TwoPlayer", [this] { goToPlayers(table_, MODE_TYPE::TWO_PLAYER); });
}

void ModeTypeScreen::refresh() { view().controller("mode").setPage(int(table_.series.gameMode)); }

}  // namespace match
