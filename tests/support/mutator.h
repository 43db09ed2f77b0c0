// Damaged variants of well-formed texts, for whatever parses input from outside the game.
//
//     Mutator mutator({"1.0.0", "ui/Home.bundle|3\n"});
//     for (int i = 0; i < mutationCount(); ++i) parse(mutator.next());
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

/// How many texts a test should try: a few thousand, or the environment's CUEBRIGHT_MUTATIONS.
int mutationCount();

/// The same samples and seed always give the same texts. It leaves the engine's randomness alone.
class Mutator {
public:
    explicit Mutator(std::vector<std::string> samples, std::uint32_t seed = 1)
        : samples_(std::move(samples)), random_(seed) {}

    /// A sample after one to four edits: cuts, repeats, stray bytes, separators, extreme numbers, pieces of another.
    std::string next();

private:
    void edit(std::string& text);
    size_t below(size_t limit) { return random_() % limit; }

    std::vector<std::string> samples_;
    std::mt19937 random_;
};
