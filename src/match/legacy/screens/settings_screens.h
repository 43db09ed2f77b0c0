// The controls for the table's settings.
#pragma once

#include "match/legacy/menu_screen.h"
#include "match/setup/table_settings.h"

namespace match {

/// Gives a group's "icon" the picture of a player's way to strike, mirrored for a left hand, and its "title" the name.
void showControl(engine::ui::Group& control, const TableSettings& settings, int player);

/// Pages side by side, "Group1" on, and the arrows that slide between them and the dots that say which shows.
class settingsSwitchGroup {
public:
    explicit settingsSwitchGroup(engine::ui::Group& panel);

    void showGroup1() { show(0); }
    void showPrevious() { show(int(page_.target) - 1); }
    void showNext() { show(int(page_.target) + 1); }
    void update();

private:
    void show(int page);

    engine::Handle<engine::ui::Group> panel_;
    int pages_;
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
