// Real kills of the whole game, at random moments of a grant.
#pragma once

#include <string>
#include <vector>

#include "support/grants.h"

struct KillReport {
    /// How many kills left the player with the grant.
    int granted = 0;
    std::vector<std::string> faults;
};

/// After each kill the game must start, and hold exactly what it held before the grant or exactly what it holds after
/// an undisturbed one: the latter if the player saw it arrive. What was not granted must still be there to earn, and
/// a further start must change nothing. Call it with no game and no other thread running.
KillReport killDuring(const Grant& grant, int kills);
