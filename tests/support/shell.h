// The game's two programs, run as a user runs them, in a folder of their own.
#pragma once

#include <filesystem>
#include <string>

#include "engine/io/files.h"

/// How a program ended.
struct Ending {
    int status;
    std::string out;
    std::string err;
    /// The most memory that the program held at once, in bytes: its own, and not what the caller held.
    long peakMemory;
};

/// A folder to run the programs in, with the data folder "data" inside.
class Shell {
public:
    std::filesystem::path programs;
    std::string environment = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

    Shell();

    std::filesystem::path operator/(const std::string& file) const { return folder_.path() / file; }
    void write(const std::string& file, const std::string& bytes) const;

    /// A program that fails to stop is ended after a while.
    Ending run(const std::string& command, const std::string& input = "") const;

private:
    engine::TemporaryFolder folder_;
};
