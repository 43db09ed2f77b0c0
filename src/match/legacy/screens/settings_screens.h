// The controls for the table's settings.
#pragma once

#include "match/legacy/menu_screen.h"
#include "match/setup/table_settings.h"

namespace match {

/// Gives a group's "icon" the picture of a player's way to strike, mirrored for a left hand, and its "title" the name.
void showControl(engine::ui::Group& control, const TableSettings& settings, int player);

/// Two pages side by side, and the arrows that slide between them.
class settingsSwitchGroup {
public:
    explicit settingsSwitchGroup(engine::ui::Group& panel) : panel_(&panel) {}

    void showGroup1() { page_.target = 0; }
    void showGroup2() { page_.target = 1; }
    void update();

private:
    engine::Handle<engine::ui::Group> panel_;
    Eased page_{0.15};
};

/// Each change is stored as it is made, a slider's when the finger lifts.
class SettingsScreen : public MenuScreen {
public:
    static constexpr const char* kName = "Settings";
    SettingsScreen(Table& table, engine::ui::Group& view);

    void goToSettings();
    /// The same, from a player's card, to which the screen then goes back.
    void goToIndivisualControlSelection();

private:
    void refresh() override;
    void bindChoices();
    void bindSwitches();
    void bindSliders();
    void onChange(const std::string& path, std::function<void()> change);
    void goBack();

    settingsSwitchGroup pages_;
    bool cameFromEnterNameToSettings = false;
};

/// How both players strike; asked before the first legacy match.
class ControlScreen : public MenuScreen {
public:
    static constexpr const char* kName = "SelectControl";
    ControlScreen(Table& table, engine::ui::Group& view);

private:
    void refresh() override;

    engine::Handle<engine::ui::Widget> selControlSelectedTrans;
};

}  // namespace match
