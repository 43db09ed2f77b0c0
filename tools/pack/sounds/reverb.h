// The room that the sounds are played in.
#pragma once

#include "pack/sounds/signal.h"

namespace pack {

/// Adds to `mix`, which is as long, the reverberation of `input`. It dies away in `decay` seconds.
void addReverb(const Signal& input, double decay, Signal& mix);

}  // namespace pack
