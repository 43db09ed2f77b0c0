// Sampled sound, as the synthesiser passes it around.
#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <vector>

namespace pack {

inline constexpr int kSampleRate = 44100;

/// Left and right; full scale is 1.
using Frame = glm::vec2;
using Signal = std::vector<Frame>;

inline size_t framesIn(double seconds) { return size_t(std::llround(seconds * kSampleRate)); }
inline double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

/// What to multiply by, every `step` seconds, to fall by 60 dB in `decay` seconds.
inline double decayFactor(double decay, double step = 1.0 / kSampleRate) { return fromDecibels(-60 * step / decay); }

}  // namespace pack
