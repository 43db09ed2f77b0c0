// Chance. The same seed gives the same draws with every compiler and standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/service.h"

namespace engine {

/// A stream of draws. Decoration keeps a stream of its own, so that it cannot change how a game plays out.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// SplitMix64.
    std::uint64_t bits() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    /// From `least` to `most`, both included.
    int between(int least, int most) {
        if (most < least) throw std::invalid_argument("nothing to draw from");
        return int(least + std::int64_t(bits() % std::uint64_t(std::int64_t(most) - least + 1)));
    }
    double uniform(double least = 0, double most = 1) {
        return least + (most - least) * double(bits() >> 11) * 0x1p-53;
    }
    bool coinFlip() { return bits() >> 63; }

    template <class List>
    const auto& pick(const List& list) {
        return list[between(0, int(std::size(list)) - 1)];
    }

private:
    std::uint64_t state_;
};

/// The stream that the game's own decisions draw from.
class Random : public RandomStream, public Service<Random> {};

}  // namespace engine
