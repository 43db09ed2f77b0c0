/*
 * Collects who plays: a name, an avatar and a cue for each player, and for the two-card screen
 * also the racks and the computer's level. The name screens show a card per player, and its
 * buttons open the avatar, cue and control screens for that player. Those screens remember the
 * player they were opened for, write the choice to the table's settings and switch back, and
 * refresh() then redraws the card from the settings. The start button leads to the match setup,
 * and checkNames() tells whether the names are complete.
 */
#include "match/legacy/screens/player_screens.h"

#include "engine/core/strings.h"
#include "engine/ui/package.h"
#include "engine/ui/text_input.h"
#include "match/legacy/avatars.h"
#include "match/legacy/menu_canvas.h"
#include "match/legacy/screens/message_box.h"
#include "match/legacy/screens/mode_screens.h"
#include "match/legacy/screens/settings_screens.h"
#include "match/table.h"

namespace match {
using namespace engine;
namespace {

// Prefixes, not whole paths: the index of a choice is added to them, so avatar 2 is "BG/Avatar2".
// onChoice() and moveMarker() are given the same prefix, which keeps the taps and the marker on
// the same widgets.
constexpr const char* kRacks = "BG/Group/Rack";
constexpr const char* kAiLevels = "BG/Group/ForSinglePlayer/Ai";
constexpr const char* kAvatars = "BG/Avatar";
constexpr const char* kCues = "BG/Cue";

std::string cardPath(int player) { return fmt::format("BG/Group/Player{}", player); }

// For a player named Ann, "Select Cue" becomes "Select Cue [ Ann ]".
std::string titleFor(const char* choice, const TableSettings& settings, int player) {
    return fmt::format("{} [ {} ]", choice, settings.playerNames.at(player));
}

}  // namespace

// The one place that decides which name screen fits, used both on the way in and on the way back
// from the avatar, cue and control screens.
const char* nameScreenOf(const Series& series) {
    return series.modeType == MODE_TYPE::SOLO ? EnterNameSoloScreen::kName : EnterNameScreen::kName;
}

NameScreen::NameScreen(Table& table, ui::Group& view, int players) : MenuScreen(table, view), players_(players) {
    // A single card means a solo mode, which skipped the choice of mode type, so going back skips
    // it too.
    leadsTo("BackBtn", players == 1 ? MainMenuScreen::kName : ModeTypeScreen::kName);
    onTap("BG/StartBtn", [this] { table_.setup.onClickStartGameBtn(); });
    MenuCanvas& canvas = table.menu.canvas();
    using Handler = void (NameScreen::*)();
    // Indexed by player. The second entry is reached only when there are two cards.
    const Handler nameChanged[] = {
        players == 1 ? &NameScreen::onPlayerSoloNameInputChange : &NameScreen::onPlayerNameInputChange1,
        &NameScreen::onPlayerNameInputChange2};
    for (int player = 0; player < players; ++player) {
        const std::string card = cardPath(player);
        // The player is captured by value, so each card's button keeps its own number after the
        // loop has moved on.
        onTap(card + "/AvatarBtn", [&canvas, player] { canvas.screen<AvatarScreen>().goToSelectAvatar(player); });
        onTap(card + "/CueBtn", [&canvas, player] { canvas.screen<CueScreen>().goToSelectCue(player); });
        onTap(card + "/ControlBtn", [&canvas] { canvas.screen<SettingsScreen>().goToIndivisualControlSelection(); });
        at<ui::TextInput>(card + "/Name/title").onChanged.add({this, nameChanged[player]});
        animate(blinkingText(at(card + "/Error")));
    }
}

ui::Group& NameScreen::cardOf(int player) const { return at<ui::Group>(cardPath(player)); }

void NameScreen::refresh() {
    const TableSettings& settings = table_.settings;
    view().controller("mode").setPage(int(table_.series.gameMode));
    for (int player = 0; player < players_; ++player) {
        ui::Group& card = cardOf(player);
        card.at("Name").setText(settings.playerNames[player]);
        // Only takes a mark away. An empty name is not marked here, so a player who has just
        // arrived sees no error before typing or pressing start.
        if (!settings.playerNames[player].empty()) card.at("Error").visible = false;
        card.at<ui::Group>("AvatarBtn/Avatar").setIcon(portraitOf(settings, player));
        card.at<ui::Group>("CueBtn").setIcon(
            ui::Packages::get().picture("Canvas", fmt::format("butt{}", settings.selectedCue[player])));
        showControl(card.at<ui::Group>("ControlBtn"), settings, player);
    }
}

void NameScreen::onPlayerNameInputChange(int player) {
    std::string& name = table_.settings.playerNames[player];
    // The trimmed text is what gets stored: " Ann " is kept as "Ann", and a field of blanks counts
    // as empty.
    name = std::string(trim(cardOf(player).at("Name").text()));
    cardOf(player).at("Error").visible = name.empty();
}

// Returns true only when every card has a name. With both names empty, the first call marks both
// fields and returns false without a box; a second call finds the marks and brings the box as
// well.
bool NameScreen::checkNames() {
    bool marked = false, complete = true;
    for (int player = 0; player < players_; ++player) {
        const bool empty = trim(table_.settings.playerNames[player]).empty();
        // exchange() sets the mark to its new state and returns the old one, so "marked" tells
        // what was showing before this call. The |= and &= do not cut the loop short, so each card
        // gets its mark updated.
        marked |= std::exchange(cardOf(player).at("Error").visible, empty);
        complete &= !empty;
    }
    if (marked) {
        table_.menu.canvas().screen<messageBoxScript>().messageBoxOk(players_ == 1 ? "PLEASE ENTER THE PLAYER NAME."
                                                                                   : "PLEASE ENTER THE PLAYER NAMES.");
    }
    return complete;
}

EnterNameScreen::EnterNameScreen(Table& table, ui::Group& view)
    : NameScreen(table, view, 2),
      rackSelectedObjTrans(&at("BG/RackSelected")),
      aiLevelSelectedObjTrans(&at("BG/AiSelected")) {
    onChoice(kRacks, [this](int val) { onRackSelected(val); });
    onChoice(kAiLevels, [this](int val) { onAiLevelSelected(val); });
}

void EnterNameScreen::onRackSelected(int val) { table_.series.racksSelected = val; }

void EnterNameScreen::onAiLevelSelected(int val) { table_.series.aiDifficulty = AI_DIFFICULTY(val); }

void EnterNameScreen::refresh() {
    // The base class fills in the cards; what follows is particular to the two-card screen.
    NameScreen::refresh();
    const Series& series = table_.series;
    view().controller("type").setPage(int(series.modeType));
    moveMarker(*rackSelectedObjTrans, kRacks, series.racksSelected);
    moveMarker(*aiLevelSelectedObjTrans, kAiLevels, int(series.aiDifficulty));
}

AvatarScreen::AvatarScreen(Table& table, ui::Group& view) : MenuScreen(table, view), marker_(&at("BG/Selected")) {
    onTap("BackBtn", [this] { table_.menu.switchScreen(nameScreenOf(table_.series)); });
    onChoice(kAvatars, [this](int val) { onAvatarSelected(val); });
    // Runs up to and including kNeutralAvatar, which is therefore the highest index and has a
    // button of its own.
    for (int avatar = 0; avatar <= kNeutralAvatar; ++avatar) {
        ui::Group& button = at<ui::Group>(kAvatars + std::to_string(avatar));
        button.setText(avatarNames[avatar]);
        button.at<ui::Group>("Avatar").setIcon(avatarPicture(table.settings, avatar));
    }
}

void AvatarScreen::goToSelectAvatar(int val) {
    // Has to be set before the switch, because refresh() takes the title and the marker from this
    // player.
    avatarPlayerToChoose = TURN(val);
    table_.menu.switchScreen(kName);
}

void AvatarScreen::refresh() {
    at("BG/Frame").setText(titleFor("Choose Avatar", table_.settings, avatarPlayerToChoose));
    moveMarker(*marker_, kAvatars, table_.settings.chosenAvatar[avatarPlayerToChoose]);
}

void AvatarScreen::onAvatarSelected(int val) {
    TableSettings& settings = table_.settings;
    // The neutral avatar may be shared by both players, so it never counts as taken.
    const bool taken = val != kNeutralAvatar && val == settings.chosenAvatar[opponentOf(avatarPlayerToChoose)];
    // In solo there is no opponent at the table, so the other player's stored avatar does not
    // block the choice. Otherwise the box opens and the old avatar stays.
    if (taken && table_.series.modeType != MODE_TYPE::SOLO) {
        return table_.menu.canvas().screen<messageBoxScript>().messageBoxOk(
            "THIS AVATAR IS ALREADY CHOSEN BY YOUR OPPONENT. PLEASE CHOOSE ANOTHER ONE.");
    }
    // The former avatar is kept, as the name check below compares with it.
    const int before = std::exchange(settings.chosenAvatar[avatarPlayerToChoose], val);
    std::string& name = settings.playerNames[avatarPlayerToChoose];
    // Player 2's name follows the avatar until somebody types another. If avatar 3 gave the name,
    // choosing 5 replaces it with the name of 5, while a typed name stays. Player 1's name is left
    // alone.
    if (avatarPlayerToChoose == PLAYER_2 && (name.empty() || name == avatarNames[before])) name = avatarNames[val];
    table_.menu.switchScreen(nameScreenOf(table_.series));
    table_.menu.playButtonClickSound();
}

CueScreen::CueScreen(Table& table, ui::Group& view)
    : MenuScreen(table, view), selectCueSelectedObjTrans(&at("BG/Selected")) {
    onTap("BackBtn", [this] { goBack(); });
    onChoice(kCues, [this](int val) { onCueSelected(val); });
}

void CueScreen::goToSelectCue(int val) {
    cuePlayerToChoose = val;
    table_.menu.switchScreen(kName);
}

// Reached during a match, where the rack knows whose turn it is; goBack() then finds the game
// paused.
void CueScreen::onClickPauseSelectCueBtn() { goToSelectCue(table_.rack.currentTurn); }

void CueScreen::refresh() {
    at("BG/Frame").setText(titleFor("Select Cue", table_.settings, cuePlayerToChoose));
    moveMarker(*selectCueSelectedObjTrans, kCues, table_.settings.selectedCue[cuePlayerToChoose]);
}

void CueScreen::onCueSelected(int val) {
    table_.settings.selectedCue[cuePlayerToChoose] = val;
    // Cues are stored through a call of their own, as soon as one is chosen.
    table_.settings.saveSelectedCue();
    table_.menu.playButtonClickSound();
    goBack();
}

void CueScreen::goBack() {
    // The cue screen has two ways in, and the pause flag tells them apart: a paused match returns
    // to the pause menu, otherwise the players' names come back.
    table_.menu.switchScreen(table_.play.bGamePaused ? LegacyMenu::kPause : nameScreenOf(table_.series));
}

}  // namespace match
