// Short cuts for playing on the table.
#pragma once

#include <optional>
#include <vector>

#include "match/table.h"
#include "playtest/driver.h"

namespace playtest {

/// Null until the game scene has started.
match::Table* findTable();
/// The same, but that is a Refusal.
match::Table& table();

/// The cue ball first, unless it is out of play.
std::vector<match::Ball> ballsOnTable();

/// Whether a human may aim or place the cue ball.
bool humanMayPlay();
/// Runs until a human may aim or place the cue ball, a popup waits for an answer, or the result shows.
void settle(Driver& driver);

/// Closes every screen and starts a match. Levels count from 1.
void startMatch(GAME_MODE mode, MODE_TYPE type, std::optional<int> level = {});
void placeBall(int number, double x, double z);
/// Confirms a ball in hand first.
void aim(Driver& driver, double yaw);
/// Each from -1 to 1.
void spin(double x, double y);
/// From 0 to 1.
void shoot(double power);

}  // namespace playtest
