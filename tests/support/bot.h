// A player for the human's side, who acts through aim, power and placement only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "playtest/table_play.h"

class Bot {
public:
    struct Stroke {
        double yaw;
        double power;
        /// Lower is easier.
        double difficulty = 0;
        /// Of a pot: the ball, and where it is sent.
        int ball = 0;
        engine::Vec3 pocket = engine::kZero;
    };

    explicit Bot(playtest::Driver& driver, std::uint64_t seed = 1) : driver_(driver), random_(seed) {}

    /// Runs a frame of the game; replace it to watch or time the frames.
    std::function<void()> frame = [this] { driver_.frame(); };

    /// Runs until a human is to play, or the rack has reached its result: then it is false. Throws on a stall.
    bool awaitTurn();
    /// Places the cue ball if it is in hand, and plays the easiest pot or else any legal stroke.
    void playStroke();
    /// Touches a legal ball without trying to pot it.
    void playSafe();
    void play(const Stroke& stroke);

    /// The steps of `playStroke`, for players who choose otherwise.
    void placeCueBall();
    Stroke anyLegalStroke();

    /// The pots that the rules allow from a spot, easiest first.
    static std::vector<Stroke> potsFrom(const engine::Vec3& cueBall);

private:
    playtest::Driver& driver_;
    engine::RandomStream random_;
};
