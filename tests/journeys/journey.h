// The fixture of tests that play the whole game.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "playtest/commands.h"
#include "playtest/widgets.h"
#include "support/players.h"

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

    /// Up to the home screen.
    void launchAtHome(playtest::DriverOptions options = {}) {
        launch(atHome(std::move(options)));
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
