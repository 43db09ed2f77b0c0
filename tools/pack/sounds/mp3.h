// The last step of a sound.
#pragma once

#include <string>

#include "pack/sounds/signal.h"

namespace pack {

/// The file's first frame says how much silence the encoder added at each end, so that the game's decoder gives back
/// exactly these frames: an effect starts at once and a loop has no gap.
std::string encodeMp3(const Signal& signal);

}  // namespace pack
