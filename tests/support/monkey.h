// A player who does anything at all, to find what breaks.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "playtest/driver.h"
#include "support/mutator.h"

/// The seed decides everything: how far the player has come, the channel, and every action. It acts in the driver's
/// language, so that what it did can be read and replayed.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    /// Nothing if all went well; else what went wrong, with the commands that led there.
    std::optional<std::string> play(int actions);

    /// The screens that it has seen, by class or by legacy name.
    const std::set<std::string>& visited() const { return visited_; }

private:
    void launch(playtest::PrefValues prefs = {});
    void act();
    void check();

    void tapSomething();
    void tapTheTable();
    void drag();
    void pullTheCue();
    void playWell();
    void answerAsSdk();
    void disturb();
    void restart();

    /// Whether it was done. A command that stops the game throws.
    bool run(const std::string& command);
    std::string anyPixel();

    engine::RandomStream random_;
    Mutator sdkTexts_;
    engine::TemporaryFolder data_;
    playtest::DriverOptions options_;
    std::optional<playtest::Driver> driver_;
    std::deque<std::string> lastCommands_;
    std::set<std::string> visited_;
};
