/*
 * Wires and fills the screens for help, rules, statistics, score status and version. The
 * constructors bind buttons and animations once, while the refresh methods bring the widgets into
 * line with the table's present state. The score status is also worked out again by an animation,
 * as the client's state can change without a refresh. The about screen settles which links to
 * offer when it is built.
 */
#include "match/legacy/screens/info_screens.h"

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/io/links.h"
#include "framework/service_addresses.h"
#include "match/legacy/avatars.h"
#include "match/legacy/menu_canvas.h"
#include "match/legacy/screens/console_screen.h"
#include "match/legacy/screens/message_box.h"
#include "match/table.h"

namespace match {
using namespace engine;

HelpScreen::HelpScreen(Table& table, ui::Group& view) : MenuScreen(table, view) {
    // hubScreen() is asked at the tap and not at construction, so the way back can differ from one
    // visit to the next.
    onTap("BackBtn", [this] { table_.menu.switchScreen(hubScreen()); });
}

RulesScreen::RulesScreen(Table& table, ui::Group& view)
    : MenuScreen(table, view), rulesSelectedTabArrowTrans(&at("BG/Selected")) {
    onTap("BackBtn", [this] { table_.menu.switchScreen(hubScreen()); });
    // Five pages would bind BG/Tab0 to BG/Tab4, so the view needs a tab for each page. Each
    // listener keeps its own copy of the number.
    for (int tab = 0; tab < view.controller("mode").pageCount(); ++tab)
        at(fmt::format("BG/Tab{}", tab)).onClick.add({this, [this, tab] { switchRulesGroup(tab); }});
    animate([this] {
        tab_.update(*rulesSelectedTabArrowTrans);
        page_.update(at("BG/Page"));
    });
}

void RulesScreen::refresh() {
    const GAME_MODE mode = table_.series.gameMode;
    // Level opens the eight-ball page. The other modes open the page whose number is their
    // enumerator's value, so the pages must keep that order.
    switchRulesGroup(int(mode == GAME_MODE::Level ? GAME_MODE::EIGHT_BALL : mode));
}

void RulesScreen::switchRulesGroup(int val) {
    // One number picks both the page and the tab: 2 shows page 2 and sends the marker to BG/Tab2.
    // The animations restart even if that tab was already chosen.
    view().controller("mode").setPage(val);
    moveMarker(*rulesSelectedTabArrowTrans, "BG/Tab", val);
    tab_.restart();
    page_.restart();
}

StatsScreen::StatsScreen(Table& table, ui::Group& view) : MenuScreen(table, view) {
    MenuCanvas& canvas = table.menu.canvas();
    leadsTo("BackBtn", LegacyMenu::kMainMenu);
    // The box is looked up at the tap, so it need not exist yet while this screen is being built.
    // The canvas is held by reference and has to outlive the listener.
    onTap("BG/ResetStatsBtn", [&canvas] { canvas.screen<messageBoxScript>().askResetStats(); });
    onTap("BG/ResetGameBtn", [&canvas] { canvas.screen<messageBoxScript>().askResetGame(); });
}

void StatsScreen::refresh() {
    const TableStats& stats = table_.stats;
    // Each row pairs a widget's path with its figure; a new plain count needs a row here and a
    // widget at that path.
    const std::pair<const char*, int> counts[] = {
        {"BG/BallsPocketed", stats.totalBallsPocketed}, {"BG/PlayedVsCPU", stats.totalGamesPlayedVsCPU},
        {"BG/WonVsCPU", stats.totalGamesWonVsCPU},      {"BG/PlayedVsHuman", stats.totalGamesPlayedVsHuman},
        {"BG/WonVsHuman", stats.totalGamesWonVsHuman},  {"BG/TimeTrialBest", stats.ttBestScore},
        {"BG/MatrixBest", stats.matrixBestScore}};
    for (const auto& [tile, count] : counts) at(tile).setText(std::to_string(count));
    at("BG/TimePlayed").setText(stats.totalTimeFormated());
}

HighScoresScreen::HighScoresScreen(Table& table, ui::Group& view) : MenuScreen(table, view) {
    constexpr float kTurnsPerSecond = 0.8f, kDegreesPerTurn = 360;
    leadsTo("BackBtn", LegacyMenu::kMainMenu);
    // The answer may come while the screen is up.
    animate([this] { showStatus(); });
    animate([this] {
        for (const char* busy : {"BG/Status/checking/icon", "BG/Status/sending/icon"})
            at(busy).rotation += kTurnsPerSecond * kDegreesPerTurn * float(Clock::get().realDelta());
    });
}

// The tests run from the least known to the most: no service, no answer yet, no connection, and
// then the fate of the last report. Their order matters, because reached() is an optional that may
// be dereferenced only once it is known to hold a value.
HighScoresScreen::Status HighScoresScreen::statusOf(const kzHighScoresScript* client, int score) {
    using Report = kzHighScoresScript::Report;
    if (!client || ServiceAddresses::get().scoreService.empty()) return kOff;
    if (client->busy() || !client->reached()) return client->lastReport() == Report::Waiting ? kSending : kChecking;
    if (!*client->reached()) return kUnreachable;
    switch (client->lastReport()) {
        case Report::Sent: return kSent;
        case Report::Failed: return kUnsent;
        // A score held back is mentioned only if there is one: with 3 wins the page is kHeld, with
        // none it is kOnline.
        case Report::HeldBack: return score > 0 ? kHeld : kOnline;
        default: return kOnline;
    }
}

void HighScoresScreen::refresh() {
    const TableStats& stats = table_.stats;
    const std::string& name = table_.settings.playerNames[PLAYER_1];
    at("BG/Player").setText(name.empty() ? avatarNames[kNeutralAvatar] : name);
    at<ui::Group>("BG/Player/Avatar").setIcon(portraitOf(table_.settings, PLAYER_1));
    // showStatus works out the same sum for the service, so the two have to change together.
    at("BG/Wins").setText(std::to_string(stats.totalGamesWonVsCPU + stats.totalGamesWonVsHuman));
    at("BG/WonVsCPU").setText(std::to_string(stats.totalGamesWonVsCPU));
    at("BG/WonVsHuman").setText(std::to_string(stats.totalGamesWonVsHuman));
    showStatus();
}

void HighScoresScreen::showStatus() {
    const int score = table_.stats.totalGamesWonVsCPU + table_.stats.totalGamesWonVsHuman;
    // The enumerator serves as the page number, so a status added in the middle would shift all
    // the pages after it.
    at<ui::Group>("BG").controller("status").setPage(statusOf(table_.kzHighScoresComp.get(), score));
}

AboutScreen::AboutScreen(Table& table, ui::Group& view) : MenuScreen(table, view) {
    leadsTo("BackBtn", LegacyMenu::kMainMenu);
    onTap("BG/ConsoleBtn", [this] { onClickConsoleBtn(); });
    onTap("BG/Buttons/CloseGameBtn", [this] { table_.menu.canvas().screen<messageBoxScript>().askCloseGame(); });
    at("BG/Version").setText("v" + Device::get().applicationVersion);
    offerLinks();
}

void AboutScreen::offerLinks() {
    const OutsideLinks& links = ServiceAddresses::get().links;
    const std::pair<const char*, std::string> offers[] = {{"SiteBtn", links.site},
                                                          {"SocialBtn", links.socialPage},
                                                          {"MicroblogBtn", links.microblog},
                                                          {"VideosBtn", links.videoChannel},
                                                          {"AdFreeBtn", links.paidEdition}};
    ui::Group& row = at<ui::Group>("BG/Buttons");
    for (const auto& [name, address] : offers) {
        row.at(name).visible = Links::isOpenable(address);
        // The listener needs its own copy of the address, since `offers` ends with this method.
        row.at(name).onClick.add([address = address] { Links::open(address); });
    }
    // Those that are left close ranks in the middle.
    float width = 0;
    // A hidden button gets a position but adds no width. Three buttons of 100 with the middle one
    // hidden go to 0, 100 and 100; the width comes to 200, and the row moves by -100 to sit in the
    // middle.
    for (const auto& button : row.children()) {
        button->position.x = width;
        if (button->visible) width += button->size().x;
    }
    row.offset.x = -width / 2;
}

void AboutScreen::onClickConsoleBtn() {
    constexpr int kTapsToOpen = 10;
    // The count lives in the menu and goes up before the test, so the first tap gives 1 and does
    // not open the console, as a count of 0 would.
    if (++table_.menu.consoleTapCount % kTapsToOpen == 0) table_.menu.canvas().screen<ConsoleScreen>().open();
}

}  // namespace match
