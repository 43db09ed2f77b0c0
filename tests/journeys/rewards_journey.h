// The fixture of journeys through the screens that hand out rewards.
#pragma once

#include <map>

#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "journeys/journey.h"

class RewardsJourney : public Journey {
protected:
    using UserData = KV::Scripts::module::Game::UserData;
    /// Item id to count; a cue counts 1.
    using Belongings = std::map<int, int>;

    static UserData& user() { return UserData::GetInstance(); }
    static std::string topScreen() { return playtest::openScreenNames().back(); }
    static std::string textOf(std::string_view path) { return widget(path).value().text; }
    static void closeTopScreen() { LayerManager::getInst().openScreens().back().screen->dispose(); }

    static Belongings belongings() {
        using KV::Scripts::module::Game::ItemId;
        Belongings all{{ItemId::kGold, user().gold}, {ItemId::kDiamond, user().diamond}};
        for (const auto& [id, count] : user().Items) all[id] = count;
        for (const auto& cue : user().Equips) all[cue->ID] = 1;
        return all;
    }

    static Belongings plus(Belongings all, const std::string& rewards) {
        for (const auto& [id, count] : KV::Scripts::module::Game::parseRewards(rewards)) all[id] += count;
        return all;
    }

    /// A tap, and time for the popup that it opens and for the click guard.
    void press(const std::string& path) {
        player->tap(path);
        player->wait(0.6);
    }

    /// Answers the popups that a reward opens, and returns their classes.
    std::vector<std::string> dismissPopups() {
        const std::map<std::string, std::string> buttons{
            {"GetGiftUI", "/view/btn"}, {"AchievementWindow", "/btn"}, {"GetCueUI", "/view/receive"}};
        std::vector<std::string> seen;
        while (buttons.contains(topScreen())) {
            seen.push_back(topScreen());
            press(seen.back() + buttons.at(seen.back()));
        }
        return seen;
    }
};
