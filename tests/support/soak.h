// Long runs of play that look for trouble. The tests run a little of each, the benchmark a lot.
#pragma once

#include <string>
#include <vector>

#include "support/bot.h"

/// What is wrong with the balls as they lie: one that is lost, sunk, off the cloth or inside another.
std::vector<std::string> faultsOnTable();

/// Strokes in any direction, with any spin and up to twice full power, in practice. Returns the faults found.
std::vector<std::string> playRandomStrokes(playtest::Driver& driver, int count);

/// Matches of every rule set, type and difficulty in mixed order, each to its end. Returns the faults found.
std::vector<std::string> playMixedMatches(Bot& bot, int count);
