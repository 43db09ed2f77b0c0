/*
 * Fills in the names, portraits and title badges that a view shows for the two sides of a match.
 * showContestants picks its source by the kind of match: the table's settings for a classic game,
 * otherwise the stored user and opponent. The widgets are looked up by name, so a layout that uses
 * these functions needs the same names.
 */
#include "modes/shared/contestants.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/package.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "match/legacy/avatars.h"
#include "match/table.h"

namespace KV::Scripts::module::Game {
using namespace engine;

void showContestants(ui::Group& view, const mainScript& main, std::string_view secondName) {
    // Fills one side. The portrait is a template parameter because the two kinds of match get
    // theirs from different calls.
    const auto show = [&](std::string_view label, const char* loader, const std::string& name, auto portrait) {
        view.at(label).setText(name);
        view.at<ui::Loader>(loader).setPicture(std::move(portrait));
    };
    // Avatar 3 is the picture "H3" of the "Icon" package.
    const auto icon = [](int avatar) { return ui::Packages::get().picture("Icon", fmt::format("H{}", avatar)); };
    const match::Table& table = main.table();
    const match::TableSettings& legacy = table.settings;

    // The classic games name their own players. Everywhere else the second is the opponent drawn last, if any.
    if (table.menu.isLegacyMatch()) {
        show("myName", "myHeadIcon", legacy.playerNames[PLAYER_1], match::portraitOf(legacy, PLAYER_1));
        show(secondName, "playerHeadIcon", legacy.playerNames[PLAYER_2], match::portraitOf(legacy, PLAYER_2));
        return;
    }
    const UserData& user = UserData::GetInstance();
    const LevelStaticData& opponent = LevelStaticData::get();
    show("myName", "myHeadIcon", user.myName, icon(user.myHeadIcon));
    show(secondName, "playerHeadIcon", opponent.playerName, icon(opponent.PlayerHeadIcon));
}

void showTitles(ui::Group& view) {
    // The stored title counts from 0 and the pictures from 1, so title 0 shows "Level1". Both
    // loaders get the same badge.
    const std::string badge = fmt::format("Level{}", UserData::GetInstance().myAchiveLevel + 1);
    for (const char* loader : {"achieve", "achieve2"}) view.at<ui::Loader>(loader).setPicture("Icon", badge);
}

}  // namespace KV::Scripts::module::Game
