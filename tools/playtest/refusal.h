// How the driver says no.
#pragma once

#include <stdexcept>

namespace playtest {

/// A command that cannot be carried out, with the reason. The game goes on.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace playtest
