#include "support/shell.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/strings.h"
#include "support/test_engine.h"

namespace {

constexpr int kLongestRunSeconds = 60;
constexpr long kBytesPerKilobyte = 1024;

}  // namespace

Shell::Shell() : programs(shippedContent().parent_path() / "bin") {}

void Shell::write(const std::string& file, const std::string& bytes) const { engine::writeFile(*this / file, bytes); }

Ending Shell::run(const std::string& command, const std::string& input) const {
    write("in", input);
    // A child of this process begins as a copy of it, and its peak takes in all that this process held then; so the
    // program's own peak is read by `time`, whose child it is.
    const std::string line =
        fmt::format("cd '{}' && {} /usr/bin/time -f %M -o peak timeout {} '{}'/{} <in >out 2>err",
                    folder_.path().string(), environment, kLongestRunSeconds, programs.string(), command);
    const int status = std::system(line.c_str());
    // The last line: one before it tells of a status other than 0.
    const auto report = engine::split(engine::trim(engine::readFile(*this / "peak").value_or("")), '\n');
    if (report.empty()) throw std::runtime_error("no account of the run's memory: " + line);
    const long peakKilobytes = std::atol(report.back().c_str());
    return {WEXITSTATUS(status), engine::readFile(*this / "out").value_or(""),
            engine::readFile(*this / "err").value_or(""), peakKilobytes * kBytesPerKilobyte};
}
