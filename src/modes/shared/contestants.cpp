#include "modes/shared/contestants.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "match/table.h"

namespace KV::Scripts::module::Game {
using namespace engine;

void showContestants(ui::Group& view, const mainScript& main, std::string_view secondName) {
    const auto showAvatar = [&](const char* loader, int avatar) {
        view.at<ui::Loader>(loader).setPicture("Icon", fmt::format("H{}", avatar));
    };
    const UserData& user = UserData::GetInstance();
    view.at("myName").setText(user.myName.empty() ? "我" : user.myName);
    showAvatar("myHeadIcon", user.myHeadIcon);

    // Only the ladder draws an opponent; any other second player is the one set up in the legacy menus.
    const LevelStaticData& opponent = LevelStaticData::get();
    const match::Table& table = main.table();
    const bool drawn = table.series.isLadderMatch() && opponent.PlayerHeadIcon != 0;
    view.at(secondName).setText(drawn ? opponent.playerName : table.settings.playerNames[PLAYER_2]);
    showAvatar("playerHeadIcon",
               drawn ? opponent.PlayerHeadIcon : table.settings.chosenAvatar[PLAYER_2] % UserData::kAvatars + 1);
}

void showTitles(ui::Group& view) {
    const std::string badge = fmt::format("Level{}", UserData::GetInstance().myAchiveLevel + 1);
    for (const char* loader : {"achieve", "achieve2"}) view.at<ui::Loader>(loader).setPicture("Icon", badge);
}

}  // namespace KV::Scripts::module::Game
