// The driver's language: one line in, one line of JSON out. docs/playtest.md lists the commands.
#pragma once

#include <string>
#include <string_view>

#include "playtest/driver.h"

namespace playtest {

struct Answer {
    enum class Outcome { Done, Refused, GameStopped };

    Outcome outcome;
    /// Without a line end.
    std::string json;
    /// Why, unless it was done.
    std::string error;
};

/// After GameStopped the driver is of no more use, nor once it is closed: the answer then says `"closed":true`.
Answer runCommand(Driver& driver, std::string_view line);

}  // namespace playtest
