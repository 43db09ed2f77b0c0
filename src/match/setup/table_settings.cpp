/*
 * Loads the table's settings from Prefs, saves them, and steps the choices that the menus cycle
 * through. The functions named each... hold the keys and bounds in one list and are run with Load
 * or Save as the visitor, so reading and writing cannot drift apart. loadSavedData has to run
 * first: it notes in unknownChoices_ the stored choices it could not use, and later saves consult
 * that map so as not to overwrite them.
 */
#include "match/setup/table_settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/log.h"
#include "engine/io/prefs.h"

namespace match {
using engine::logWarning;
using engine::Prefs;
namespace {

constexpr int kControlCount = 3, kHandCount = 2, kGuideCount = 4, kTableCount = 10, totalPatternsCount = 11;
constexpr int kAvatarCount = 11;

/// What a choice out of its range read as, by key.
using UnknownChoices = std::map<std::string, int>;

bool inRange(int choice, int count) { return choice >= 0 && choice < count; }

/// Reads a setting, which keeps its default when nothing is stored. A choice must be one of its `count`: one that is
/// not, as a newer release may store, reads as its default and is noted.
struct Load {
    UnknownChoices& unknownChoices;

    void operator()(const std::string& key, float& value) const { value = Prefs::get().getFloat(key, value); }
    // Only a stored 1 counts as true; a missing key gives back the default, since true converts to
    // 1.
    void operator()(const std::string& key, bool& value) const { value = Prefs::get().getInt(key, value) == 1; }
    void operator()(const std::string& key, std::string& value) const { value = Prefs::get().getString(key, value); }
    template <class Choice>
    void operator()(const std::string& key, Choice& value, int count) const {
        const int stored = Prefs::get().getInt(key, int(value));
        if (inRange(stored, count)) {
            value = Choice(stored);
            return;
        }
        logWarning("The saved \"{}\" is {}, not a number from 0 to {}: {} is used", key, stored, count - 1, int(value));
        // With ten tables, a stored selectedTable of 12 leaves the value at its default 0, and 0
        // is noted here.
        unknownChoices[key] = int(value);
    }
};

/// A choice that was read as its default stays in the store as it is until the player chooses another.
struct Save {
    const UnknownChoices& unknownChoices;

    void operator()(const std::string& key, float value) const { Prefs::get().setFloat(key, value); }
    void operator()(const std::string& key, bool value) const { Prefs::get().setInt(key, value); }
    void operator()(const std::string& key, const std::string& value) const { Prefs::get().setString(key, value); }
    template <class Choice>
    void operator()(const std::string& key, Choice value, int count) const {
        const auto unknown = unknownChoices.find(key);
        const bool readInItsPlace = unknown != unknownChoices.end() && unknown->second == int(value);
        // Both conditions matter. With 12 in the store and 0 noted, saving 0 leaves the 12 alone,
        // and saving 3 overwrites it. If the player then goes back to 0, the note still matches,
        // but the store now holds 3, which is in range, so the 0 is written.
        if (readInItsPlace && !inRange(Prefs::get().getInt(key), count)) return;
        Prefs::get().setInt(key, int(value));
    }
};

std::string keyOf(const char* name, int player) { return name + std::to_string(player); }

// The type of settings is left open so that one list serves both loading, which changes it, and
// the const save methods.
void eachPlayerValue(auto& settings, auto visit) {
    for (const int player : {PLAYER_1, PLAYER_2}) {
        visit(keyOf("playerNames", player), settings.playerNames[player]);
        visit(keyOf("chosenAvatar", player), settings.chosenAvatar[player], kAvatarCount);
    }
}

void eachControlMode(auto& settings, auto visit) {
    for (const int player : {PLAYER_1, PLAYER_2})
        visit(keyOf("controlMode", player), settings.controlMode[player], kControlCount);
}

void eachSetting(auto& settings, auto visit) {
    visit("musicVolVal", settings.musicVolVal);
    visit("musicVolMultiplierInGame", settings.musicVolMultiplierInGame);
    visit("sensitivityValue", settings.sensitivityValue);
    eachControlMode(settings, visit);
    for (const int player : {PLAYER_1, PLAYER_2})
        visit(keyOf("handMode", player), settings.handMode[player], kHandCount);
    visit("selectedTable", settings.selectedTable, kTableCount);
    visit("selectedPattern", settings.selectedPattern, totalPatternsCount);
    visit("roomEnabled", settings.roomEnabled);
    visit("diamondsEnabled", settings.diamondsEnabled);
    visit("soundEnabled", settings.soundEnabled);
    visit("guideType", settings.guideType, kGuideCount);
    visit("redGuideEnabled", settings.redGuideEnabled);
    visit("pinchZoomEnabled", settings.pinchZoomEnabled);
    visit("dontGoToTopBallInHand", settings.dontGoToTopBallInHand);
    visit("tapToAimEnabled", settings.tapToAimEnabled);
    visit("autoAimEnabled", settings.autoAimEnabled);
}

template <class Choice>
void step(Choice& choice, int count) {
    // Wraps at the end: with ten tables, 9 becomes (9 + 1) % 10 = 0.
    choice = Choice((int(choice) + 1) % count);
}

}  // namespace

void TableSettings::loadSavedData() {
    Prefs& prefs = Prefs::get();
    // The cap comes before the addition, so a counter at the largest int stays there instead of
    // overflowing.
    startupCounter = std::min(prefs.getInt("startupCounter"), std::numeric_limits<int>::max() - 1) + 1;
    prefs.setInt("startupCounter", startupCounter);
    const bool firstStart = startupCounter < 2;

    // Players from before these two existed keep what they were used to.
    autoAimEnabled = firstStart;
    if (firstStart) prefs.setInt("useAvatarSet2", 1);
    avatarSetToUse = prefs.has("useAvatarSet2") ? 2 : 1;

    eachPlayerValue(*this, Load{unknownChoices_});
    eachSetting(*this, Load{unknownChoices_});
    Load{unknownChoices_}("adsRemoved", adsRemoved);
    userSelControlDone = prefs.has("userSelControlDone");

    // Stored at once, because the default depends on the start: a first start sets true, and the
    // second would fall back to false if nothing were saved.
    if (!prefs.has("autoAimEnabled")) Save{unknownChoices_}("autoAimEnabled", autoAimEnabled);
    // The old key wins over the musicVolVal read above, and is removed after the copy so that the
    // next start does not undo a volume set since.
    if (prefs.has("musicVol")) {
        Load{unknownChoices_}("musicVol", musicVolVal);
        Save{unknownChoices_}("musicVolVal", musicVolVal);
        prefs.remove("musicVol");
    }
}

void TableSettings::saveSettings() const { eachSetting(*this, Save{unknownChoices_}); }

void TableSettings::savePlayersData() const {
    eachPlayerValue(*this, Save{unknownChoices_});
    saveSelectedCue();
}

void TableSettings::saveSelectedCue() const {
    for (const int player : {PLAYER_1, PLAYER_2})
        Prefs::get().setInt(keyOf("selectedCue", player), selectedCue[player]);
}

// Drops a name given only in memory; with nothing stored, the current one stays.
void TableSettings::reloadSecondName() { Load{unknownChoices_}("playerNames1", playerNames[PLAYER_2]); }

void TableSettings::markControlsChosen() {
    userSelControlDone = true;
    Save{unknownChoices_}("userSelControlDone", true);
}

void TableSettings::onClickControlSelection(int player) {
    step(controlMode.at(player), kControlCount);
    // The flag is stored at once, but the new mode itself waits for a save.
    markControlsChosen();
}

void TableSettings::onClickSelControlContinue() {
    eachControlMode(*this, Save{unknownChoices_});
    markControlsChosen();
}

void TableSettings::onClickHandModeSelect(int player) { step(handMode.at(player), kHandCount); }
void TableSettings::onClickTableSelection() { step(selectedTable, kTableCount); }
void TableSettings::onClickPatternSelection() { step(selectedPattern, totalPatternsCount); }
void TableSettings::onClickGuideSelection() { step(guideType, kGuideCount); }

void TableSettings::onSensitivitySliderValueChange(float value) {
    // 0.95 becomes 1, while 0.92 and 1.08 themselves are kept, as both comparisons are strict.
    sensitivityValue = value > 0.92f && value < 1.08f ? 1 : value;
}

}  // namespace match
