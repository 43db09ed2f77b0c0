// The ways in which a player comes by something that must never be lost, each played by touch from the game's start.
#pragma once

#include <vector>

#include "playtest/driver.h"

struct Grant {
    const char* name;
    /// Plays from the start-up scene's first frame until the grant follows from further frames alone.
    void (*setGoing)(playtest::Driver&);
    /// Whether the game needs a resource server that has new content.
    bool needsUpdate = false;
};

const std::vector<Grant>& allGrants();
