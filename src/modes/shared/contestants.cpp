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
    const auto show = [&](std::string_view label, const char* loader, const std::string& name, auto portrait) {
        view.at(label).setText(name);
        view.at<ui::Loader>(loader).setPicture(std::move(portrait));
    };
    const auto icon = [](int avatar) { return ui::Packages::get().picture("Icon", fmt::format("H{}", avatar)); };
    const match::Table& table = main.table();
    const match::TableSettings& legacy = table.settings;

    const UserData& user = UserData::GetInstance();
    if (table.menu.isOpen()) {
        show("myName", "myHeadIcon", legacy.playerNames[PLAYER_1], match::portraitOf(legacy, PLAYER_1));
    } else {
        show("myName", "myHeadIcon", user.myName.empty() ? "我" : user.myName, icon(user.myHeadIcon));
    }

    // Only the ladder draws an opponent; any other second player is the one set up in the legacy menus.
    const LevelStaticData& opponent = LevelStaticData::get();
    if (table.menu.isOpen() || !table.series.isLadderMatch() || opponent.PlayerHeadIcon == 0) {
        show(secondName, "playerHeadIcon", legacy.playerNames[PLAYER_2], match::portraitOf(legacy, PLAYER_2));
    } else {
        show(secondName, "playerHeadIcon", opponent.playerName, icon(opponent.PlayerHeadIcon));
    }
}

void showTitles(ui::Group& view) {
    const std::string badge = fmt::format("Level{}", UserData::GetInstance().myAchiveLevel + 1);
    for (const char* loader : {"achieve", "achieve2"}) view.at<ui::Loader>(loader).setPicture("Icon", badge);
}

}  // namespace KV::Scripts::module::Game
