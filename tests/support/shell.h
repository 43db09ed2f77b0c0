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
    /// The most memory that the program held at once, in bytes: its own, and not what the caller held. The programs
    /// that it ran count too, each of them from the memory that the program held as it began them.
    long peakMemory;
    /// For `play`: the most that the program's own process held, without any that it ran. Zero when it stopped first.
    long processPeak = 0;
};

/// A file of the kernel's, such as a process's status, whose size says nothing of what it holds; empty when it is gone.
std::string readKernelFile(const std::filesystem::path& file);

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
    /// Runs playtest with these arguments and these commands, one a line, and measures its own process too, once it
    /// has answered them all.
    Ending play(const std::string& arguments, const std::string& commands) const;

private:
    engine::TemporaryFolder folder_;
};
