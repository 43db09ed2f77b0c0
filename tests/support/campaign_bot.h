// A player of the campaign. It finds its way by real taps, and uses no items, videos or relives.
#pragma once

#include <string>

#include "support/bot.h"

/// How far a player falls short of the bot.
struct Handicap {
    /// The standard deviations of the aim, in degrees, and of the power, as a share of it.
    double aimError = 0;
    double powerError = 0;
    double secondsToAim = 0;
};

class CampaignBot {
public:
    struct Record {
        int stars = 0;
        int tries = 0;
    };

    /// A saved state that the bot can start from: at the home screen, with no hint left to show.
    static playtest::DriverOptions newcomer();

    explicit CampaignBot(playtest::Driver& driver, Handicap handicap = {})
        : driver_(driver), bot_(driver), handicap_(handicap) {}

    /// Plays a level, counted from 1, until it has three stars or has been tried so often. The level is the first,
    /// from the home screen, or the one after that of the last call.
    Record master(int level, int mostTries);
    /// Starts a level without a tap, as if it had just been unlocked.
    static void skipTo(int level);
    /// Plays the level that has been started until its result shows, and tells its stars: 0 if it was lost.
    int playOut();

private:
    Bot::Stroke chooseStroke();
    double error(double deviation);

    void enterFromMap(int level);
    /// Waits until the widget can be tapped, and dismisses the achievements that cover it.
    void press(const std::string& path);

    playtest::Driver& driver_;
    Bot bot_;
    Handicap handicap_;
    engine::RandomStream random_{1};
};
