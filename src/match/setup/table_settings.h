// The table's own settings, which the legacy menus change. They are kept apart from the player's record.
#pragma once

#include <array>
#include <map>
#include <string>

#include "match/match_types.h"

namespace match {

struct TableSettings {
    static constexpr float musicVolMultiplierMenu = 1;

    /// How often the game scene has started, this time included.
    int startupCounter = 0;
    int avatarSetToUse = 2;

    // For each player
    std::array<std::string, 2> playerNames{"", "Will"};
    std::array<int, 2> chosenAvatar{0, 7};
    std::array<int, 2> selectedCue{0, 1};
    std::array<CONTROLS, 2> controlMode{CONTROLS::DRAG_CUE, CONTROLS::DRAG_CUE};
    std::array<HAND_MODE, 2> handMode{HAND_MODE::Right, HAND_MODE::Right};

    float musicVolVal = 1;
    float musicVolMultiplierInGame = 0.5;
    float sensitivityValue = 1;
    GUIDE_TYPE guideType = GUIDE_TYPE::FULL;
    bool roomEnabled = true;
    bool diamondsEnabled = false;
    bool redGuideEnabled = true;
    bool dontGoToTopBallInHand = true;
    bool tapToAimEnabled = true;
    bool showGuideForAI = false;

    // Shown and stored, but without an effect on play
    int selectedTable = 0;
    int selectedPattern = 0;
    bool soundEnabled = true;
    bool pinchZoomEnabled = true;
    bool autoAimEnabled = true;
    bool userSelControlDone = false;
    bool adsRemoved = false;

    /// Counts the start, and moves values out of the keys of older versions.
    void loadSavedData();
    /// Changes stay in memory until one of these.
    void saveSettings() const;
    void savePlayersData() const;
    void saveSelectedCue() const;
    void reloadSecondName();

    // The controls that step through choices
    void onClickControlSelection(int player);
    void onClickSelControlBtns(int mode) { controlMode.fill(CONTROLS(mode)); }
    void onClickSelControlContinue();
    void onClickHandModeSelect(int player);
    void onClickTableSelection();
    void onClickPatternSelection();
    void onClickGuideSelection();
    /// Snaps to 1 near it.
    void onSensitivitySliderValueChange(float value);

    // The switches that need nothing but their flag
    void onSoundEnabledToggle(bool value) { soundEnabled = value; }
    void onRedGuideEnabledToggle(bool value) { redGuideEnabled = value; }
    void onPinchZoomEnabledToggle(bool value) { pinchZoomEnabled = value; }
    void onDontGoToTopBallInHandToggle(bool value) { dontGoToTopBallInHand = value; }
    void onTapToAimToggle(bool value) { tapToAimEnabled = value; }
    void onAutoAimToggle(bool value) { autoAimEnabled = value; }

    // Hooks of the legacy menus that have nothing to do in this game
    void settingsInit() {}
    void consoleInit() {}
    void changeTableTexture() {}
    void changeTablePattern() {}
    void applyPlayerNamesInputData() {}
    void backButtonFunctions() {}

private:
    void markControlsChosen();

    /// Choices whose stored value this release does not know, and what they read as.
    std::map<std::string, int> unknownChoices_;
};

}  // namespace match
