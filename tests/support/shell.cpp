#include "support/shell.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/test_engine.h"

namespace {

constexpr int kLongestRunSeconds = 60;
constexpr long kBytesPerKilobyte = 1024;

}  // namespace

Shell::Shell() : programs(shippedContent().parent_path() / "bin") {}

void Shell::write(const std::string& file, const std::string& bytes) const { engine::writeFile(*this / file, bytes); }

Ending Shell::run(const std::string& command, const std::string& input) const {
    write("in", input);
    const std::string line = fmt::format("cd '{}' && {} timeout {} '{}'/{} <in >out 2>err", folder_.path().string(),
                                         environment, kLongestRunSeconds, programs.string(), command);
    // The shell's own account of its usage takes in the children that it waited for, and so the program's peak.
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {WEXITSTATUS(status), engine::readFile(*this / "out").value_or(""),
            engine::readFile(*this / "err").value_or(""), usage.ru_maxrss * kBytesPerKilobyte};
}
