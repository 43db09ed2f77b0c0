// The fixture of tests that play the whole game.
#pragma once

#include <gmock/gmock.h>

#include <ctime>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "framework/time/game_tool.h"
#include "playtest/commands.h"
#include "playtest/widgets.h"

/// Call `launch` first. A journey fails if the game catches an exception on the way.
class Journey : public testing::Test {
protected:
    ~Journey() override { end(); }

    /// Starts the game on the test's data folder, up to the game scene's first frame. A game that is running ends
    /// first, as if killed.
    void launch(playtest::DriverOptions options = {}) {
        launchToSplash(std::move(options));
        player->waitForGameScene();
    }

    /// The same, but only up to the start-up scene's first frame.
    void launchToSplash(playtest::DriverOptions options = {}) {
        end();
        options.dataFolder = data_.path();
        player.emplace(options);
    }

    /// Up to the home screen: as a player who has a nickname, has finished the tutorial and is not asked to sign
    /// in. The test's own preferences win.
    void launchAtHome(playtest::DriverOptions options = {}) {
        options.prefs.insert({{"guideStatus", "1|1|1|1|1|1|1|1|1|1|1|1"}, {"signRedPoint", 0}, {"myName", "小杆"}});
        // Otherwise the start finds a new day, with its sign-in.
        const auto now =
            KV::Scripts::module::Game::GameTool::ConvertLongToDateTime(options.now.value_or(std::time(nullptr)));
        options.prefs.insert({"Game_lastDay", isoText(dateOf(now))});
        launch(std::move(options));
        // Lets the screen slide in, and the click guard open.
        player->wait(0.5);
    }

    const std::filesystem::path& dataFolder() const { return data_.path(); }

    /// The JSON answer to a line of the driver's language.
    std::string ask(std::string_view command) { return playtest::runCommand(*player, command).json; }

    /// Nothing when the widget is not visible.
    static std::optional<playtest::WidgetInfo> widget(std::string_view path) {
        for (const auto& each : playtest::visibleWidgets()) {
            if (each.path == path) return each;
        }
        return std::nullopt;
    }

    std::optional<playtest::Driver> player;

private:
    void end() {
        if (!player) return;
        EXPECT_EQ(engine::Log::get().exceptionCount(), 0);
        player.reset();
    }

    engine::TemporaryFolder data_;
};
