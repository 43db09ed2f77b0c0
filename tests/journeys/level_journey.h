// The fixture of journeys through a level. They bring their own level, so the shipped ones are free to change.
#pragma once

#include <fmt/core.h>

#include "engine/io/bundle.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "journeys/table_journey.h"

class LevelJourney : public TableJourney {
protected:
    using UserData = KV::Scripts::module::Game::UserData;
    using LevelStaticData = KV::Scripts::module::Game::LevelStaticData;

    static constexpr int kReward = 120, kExtraReward = 50;
    static constexpr const char* kThreeBalls =
        R"(<ball number="1" at="-8 6"/><ball number="2" at="-8 10"/><ball number="3" at="-8 14"/>)";

    struct Plan {
        /// The attributes of <level>, and its children beside the balls.
        std::string rules;
        std::string extras;
        std::string balls = kThreeBalls;
        int number = 1;
        playtest::PrefValues prefs;
        std::string channel = "common";
        bool undoOffers = false;
    };

    static UserData& user() { return UserData::GetInstance(); }
    static LevelStaticData& shared() { return LevelStaticData::get(); }

    /// Launches a game all of whose levels follow the plan.
    void launchWith(Plan plan) {
        constexpr int kLevels = 60;
        engine::Bundle::Files files;
        std::string list;
        for (int n = 1; n <= kLevels; ++n) {
            list += fmt::format(R"(<level file="l{}" reward="1|{}" extra="1|{}"/>)", n, kReward, kExtraReward);
            files[fmt::format("l{}.asset", n)] = fmt::format(R"(<level number="{}" {}>{}<cueBall at="0 0"/>{}</level>)",
                                                             n, plan.rules, plan.extras, plan.balls);
        }
        files["Levels.asset"] = "<levels>" + list + "</levels>";
        engine::writeFile(dataFolder() / "Android/level.bundle", engine::Bundle::archive(files));
        plan.prefs.insert({"firstLevelFull", 1});
        launchAtHome({.settings = {.channel = plan.channel}, .prefs = plan.prefs});
    }

    /// The same, and on to the level's first stroke.
    void enter(const Plan& plan) {
        launchWith(plan);
        playtest::startMatch(GAME_MODE::Level, MODE_TYPE::SINGLE_PLAYER, plan.number);
        shared().NoStepBack = !plan.undoOffers;
        settle();
    }

    void settle() { playtest::settle(*player); }
    void play(double yaw, double power) {
        playtest::aim(*player, yaw);
        playtest::shoot(power);
        settle();
    }
    /// Straight into the top side pocket.
    void pot(int number) {
        playtest::placeBall(number, 10, 0);
        playtest::placeBall(0, 6, 0);
        play(90, 0.15);
    }
    /// Touches nothing.
    void miss() {
        playtest::placeBall(0, 0, -10);
        play(180, 0.02);
    }
    void scratch() {
        playtest::placeBall(0, 9, 0);
        play(90, 0.15);
    }

    /// As a player would: after a moment, and with any achievement's popup out of the way.
    void tap(std::string_view path) {
        player->wait(0.55);
        for (const auto& open : LayerManager::getInst().openScreens()) {
            if (open.className == "AchievementWindow") open.screen->dispose();
        }
        player->tap(path);
    }
    static int countOpen(const std::string& screen) {
        return int(std::ranges::count(playtest::openScreenNames(), screen));
    }
    static std::string textOf(std::string_view path) { return widget(path).value().text; }
    static std::string budget() { return textOf("GameUI/PVETitle/num"); }
    static std::string goal() { return textOf("GameUI/PVETitle/condition/txt"); }
};
