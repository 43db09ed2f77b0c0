/*
 * Shows the table's settings on pages that slide, and lets the player change and store them. The
 * constructor binds each button, switch and slider by its path; a tap changes the settings, or
 * goes through the menu when the change must show at once, and is then saved. refresh() works the
 * other way and redraws each control from the settings, so the widgets hold no state of their own.
 * settingsSwitchGroup moves the pages, and ControlScreen is the separate choice of how to strike.
 * Tables of names and paths tie the settings' numbers to the view, so their order matters.
 */
#include "match/legacy/screens/settings_screens.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "match/legacy/extension_methods.h"
#include "match/legacy/screens/player_screens.h"
#include "match/table.h"

namespace match {
using namespace engine;
namespace {

// Indexed by the player's control mode, so the order must follow that enum. guideNames is tied to
// the guide type in the same way.
constexpr const char* controlNames[] = {"SET POWER", "POWER FLICK", "HIT WITH CUE"};
constexpr const char* guideNames[] = {"NO GUIDE", "HARD", "MEDIUM", "EASY"};
// Indexed by selectedTable, side by side with tableColorArray below: a new table needs an entry in
// both, at the same place.
constexpr const char* tableNames[] = {"GREEN", "BLUE",    "CORAL",  "GRAY",   "BROWN",
                                      "RED",   "EMERALD", "PURPLE", "YELLOW", "PETROL BLUE"};
/// The first cloths have pictures of their own; the others tint this one.
constexpr int kPlainCloth = 3;
// The tints multiply with the picture, so the white entries leave the first three cloths as they
// are drawn. From index 3 on, the tint gives the plain cloth its colour.
constexpr Color tableColorArray[] = {kWhite,
                                     kWhite,
                                     kWhite,
                                     {0.827451f, 0.827451f, 0.827451f, 1},
                                     {1, 0.580392f, 0, 1},
                                     {1, 0.215686f, 0.156863f, 1},
                                     {0.333333f, 1, 0.588235f, 1},
                                     {0.862745f, 0.196078f, 1, 1},
                                     {1, 0.862745f, 0, 1},
                                     {0, 0.941176f, 1, 1}};

struct Switch {
    /// The page's group and the switch's name in it.
    const char* path;
    // A pointer to the member, so that one loop can read and flip each of the flags.
    bool TableSettings::*flag;
    /// For those whose change is seen at once.
    void (LegacyMenu::*set)(bool) = nullptr;
};
// Both bindSwitches() and refresh() walk this table, so an entry here gets its tap, its saving and
// its display together.
constexpr Switch kSwitches[] = {
    {"Group2/Room", &TableSettings::roomEnabled, &LegacyMenu::onRoomEnabledToggle},
    {"Group2/Diamonds", &TableSettings::diamondsEnabled, &LegacyMenu::onDiamondsEnabledToggle},
    {"Group2/Sound", &TableSettings::soundEnabled},
    {"Group3/RedGuide", &TableSettings::redGuideEnabled},
    {"Group3/PinchZoom", &TableSettings::pinchZoomEnabled},
    {"Group3/KeepView", &TableSettings::dontGoToTopBallInHand},
    {"Group3/TapToAim", &TableSettings::tapToAimEnabled},
    {"Group3/AutoAim", &TableSettings::autoAimEnabled}};

constexpr const char* kSensitivity = "BG/Pages/Group1/Sensitivity";
constexpr const char* kMusic = "BG/Pages/Group2/Music";
constexpr const char* kMusicInGame = "BG/Pages/Group2/MusicInGame";

// The four helpers build on each other: controlOf(0) gives "BG/Pages/Group1/Player0/Control".
std::string onFirstPage(std::string_view name) { return fmt::format("BG/Pages/Group1/{}", name); }
std::string onPages(std::string_view path) { return fmt::format("BG/Pages/{}", path); }
std::string controlOf(int player) { return onFirstPage(fmt::format("Player{}/Control", player)); }
std::string handOf(int player) { return onFirstPage(fmt::format("Player{}/Hand", player)); }

// The number completes the picture's name: "guide" and 2 ask for "guide2". The image is returned
// so that the caller can go on to tint or mirror it.
ui::Image& showPicture(ui::Group& tile, const char* child, const char* picture, int number) {
    ui::Image& image = tile.at<ui::Image>(child);
    image.setPicture("Canvas", picture + std::to_string(number));
    return image;
}

}  // namespace

void showControl(ui::Group& control, const TableSettings& settings, int player) {
    const int mode = int(settings.controlMode[player]);
    showPicture(control, "icon", "control", mode).flipX = settings.handMode[player] == HAND_MODE::Left;
    control.setText(controlNames[mode]);
}

// The page count comes from the panel's "page" controller, so it has to match the number of groups
// under "Pages".
settingsSwitchGroup::settingsSwitchGroup(ui::Group& panel)
    : panel_(&panel), pages_(panel.controller("page").pageCount()) {}

void settingsSwitchGroup::show(int page) {
    // Stepping past either end stays on the last page there, so the arrows need no check of their
    // own. The clamp requires at least one page.
    page_.target = std::clamp(page, 0, pages_ - 1);
    // The controller jumps to the new page at once, while update() slides the groups there over
    // the next frames.
    panel_->controller("page").setPage(int(page_.target));
}

// Places each group by its distance from the eased position, counted in page widths. Halfway from
// page 0 to page 1, with a width of 1000, the first group stands at -500, the second at 500, and a
// third at 1500 is hidden.
void settingsSwitchGroup::update() {
    // Slightly less than a whole page, so that a neighbour is hidden even while the easing is
    // still a hair short of its target.
    constexpr float kOutOfSight = 0.999f;
    // Advanced once per update, before the loop, so that all groups are placed from the same
    // position and keep their spacing.
    const float turned = page_.advance(), width = panel_->at("Pages").size().x;
    for (int page = 0; page < pages_; ++page) {
        // Pages count from 0, but the groups' names count from 1.
        ui::Widget& group = panel_->at(fmt::format("Pages/Group{}", page + 1));
        const float away = float(page) - turned;
        ExtensionMethods::SetAnchoredPositionX(group, width * away);
        group.visible = std::abs(away) < kOutOfSight;
    }
    // The arrows go by the target and not by the sliding position, so they vanish as soon as the
    // last page is asked for.
    panel_->at("ArrowLeft").visible = page_.target > 0;
    panel_->at("ArrowRight").visible = page_.target < pages_ - 1;
}

SettingsScreen::SettingsScreen(Table& table, ui::Group& view) : MenuScreen(table, view), pages_(at<ui::Group>("BG")) {
    onTap("BackBtn", [this] { goBack(); });
    onTap("BG/ArrowLeft", [this] { pages_.showPrevious(); });
    onTap("BG/ArrowRight", [this] { pages_.showNext(); });
    animate([this] { pages_.update(); });
    animate(settingsArrowAnim(at("BG/ArrowLeft"), false));
    animate(settingsArrowAnim(at("BG/ArrowRight"), true));
    bindChoices();
    bindSwitches();
    bindSliders();
}

void SettingsScreen::onChange(const std::string& path, std::function<void()> change) {
    // The change runs before the save, so that what is stored already holds it. The function is
    // moved into the handler, which outlives this call.
    onTap(path, [this, change = std::move(change)] {
        change();
        table_.settings.saveSettings();
    });
}

void SettingsScreen::bindChoices() {
    TableSettings& settings = table_.settings;
    for (const TURN player : {PLAYER_1, PLAYER_2}) {
        onChange(controlOf(player), [&settings, player] { settings.onClickControlSelection(player); });
        onChange(handOf(player), [&settings, player] { settings.onClickHandModeSelect(player); });
    }
    onChange(onFirstPage("Guide"), [&settings] { settings.onClickGuideSelection(); });
    onChange(onFirstPage("Table"), [&settings] { settings.onClickTableSelection(); });
    onChange(onFirstPage("Pattern"), [&settings] { settings.onClickPatternSelection(); });
}

void SettingsScreen::bindSwitches() {
    for (const Switch& each : kSwitches) {
        onChange(onPages(each.path), [this, each] {
            bool& flag = table_.settings.*each.flag;
            // A switch with a setter leaves the flag to it and passes the wanted value; the others
            // are flipped right here. The cast to void gives both branches the same type, which
            // the conditional needs.
            each.set ? (table_.menu.*each.set)(!flag) : void(flag = !flag);
        });
    }
}

void SettingsScreen::bindSliders() {
    // Owner and setter are parameters because sensitivity belongs to the settings but the music
    // volumes go through the menu. The owner is held by reference, so it must live as long as the
    // slider.
    const auto bind = [this](const char* path, auto& owner, auto set) {
        ui::Slider& slider = at<ui::Slider>(path);
        slider.onChanged.add({this, [this, &slider, &owner, set] {
                                  (owner.*set)(float(slider.value()));
                                  // Redraws while the slider is still moving; the save is left out
                                  // here, so that a drag does not write the settings at every
                                  // step.
                                  refresh();
                              }});
        // Hooked to both events below, so the end of a drag and the end of a plain touch both
        // store the value.
        const auto save = [this] { table_.settings.saveSettings(); };
        slider.onReleased.add({this, save});
        slider.onTouchEnd.add({this, save});
    };
    bind(kSensitivity, table_.settings, &TableSettings::onSensitivitySliderValueChange);
    bind(kMusic, table_.menu, &LegacyMenu::onMusicSliderValueChange);
    bind(kMusicInGame, table_.menu, &LegacyMenu::onMusicSliderInGameValueChange);
}

void SettingsScreen::refresh() {
    const TableSettings& settings = table_.settings;
    for (const TURN player : {PLAYER_1, PLAYER_2}) {
        showControl(at<ui::Group>(controlOf(player)), settings, player);
        ui::Group& hand = at<ui::Group>(handOf(player));
        showPicture(hand, "icon", "hand", int(settings.handMode[player]));
        hand.setText(settings.handMode[player] == HAND_MODE::Left ? "Left Handed" : "Right Handed");
    }
    ui::Group &guide = at<ui::Group>(onFirstPage("Guide")), &cloth = at<ui::Group>(onFirstPage("Table")),
              &pattern = at<ui::Group>(onFirstPage("Pattern"));
    showPicture(guide, "icon", "guide", int(settings.guideType));
    guide.setText(guideNames[int(settings.guideType)]);
    cloth.setText(tableNames[settings.selectedTable]);
    // Pattern 0 means no pattern; pattern 4 reads "No. 4".
    pattern.setText(settings.selectedPattern == 0 ? "PLAIN" : fmt::format("No. {}", settings.selectedPattern));
    // The table in its colour, and a close look at its cloth's pattern in that colour.
    const int clothPicture = std::min(settings.selectedTable, kPlainCloth);
    // Table 1 shows "cloth1" in white, that is unchanged; table 7 is cut down to "cloth3" and
    // tinted with colour 7.
    showPicture(cloth, "icon", "cloth", clothPicture).tint = tableColorArray[settings.selectedTable];
    cloth.at<ui::Image>("weave").setPicture("Canvas", "rails");
    showPicture(pattern, "icon", "loupe-cloth", clothPicture).tint = tableColorArray[settings.selectedTable];
    showPicture(pattern, "weave", "loupe", settings.selectedPattern);
    for (const Switch& each : kSwitches) at<ui::Button>(onPages(each.path)).setSelected(settings.*each.flag);
    at<ui::Slider>(kSensitivity).setValue(settings.sensitivityValue);
    at<ui::Slider>(kMusic).setValue(settings.musicVolVal);
    at<ui::Slider>(kMusicInGame).setValue(settings.musicVolMultiplierInGame);
}

void SettingsScreen::goToSettings() {
    table_.cameras.showRenderTextureView();
    table_.menu.switchScreen(kName);
}

void SettingsScreen::goToIndivisualControlSelection() {
    // Remembered for goBack(), which otherwise could not tell a visit from a player's card from
    // one from the menu.
    cameFromEnterNameToSettings = true;
    pages_.showGroup1();
    goToSettings();
}

void SettingsScreen::goBack() {
    // Read and cleared in one step, so the next visit from the menu does not end at the players'
    // names.
    const bool toNames = std::exchange(cameFromEnterNameToSettings, false);
    table_.menu.switchScreen(toNames ? nameScreenOf(table_.series) : hubScreen());
}

ControlScreen::ControlScreen(Table& table, ui::Group& view)
    : MenuScreen(table, view), selControlSelectedTrans(&at("BG/Selected")) {
    leadsTo("BackBtn", LegacyMenu::kMainMenu);
    onChoice("BG/Control", [this](int mode) { table_.settings.onClickSelControlBtns(mode); });
    onTap("BG/ContinueBtn", [this] {
        // The choice is confirmed before leaving. The screen that follows depends on the mode
        // type, which was put in the series before this screen was opened.
        table_.settings.onClickSelControlContinue();
        table_.menu.switchScreen(nameScreenOf(table_.series));
    });
}

void ControlScreen::refresh() {
    // Only player 1's mode is read here, as there is one marker for both players.
    moveMarker(*selControlSelectedTrans, "BG/Control", int(table_.settings.controlMode[PLAYER_1]));
}

}  // namespace match
