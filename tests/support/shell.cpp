#include "support/shell.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/strings.h"
#include "support/test_engine.h"

extern char** environ;

namespace {

constexpr int kLongestRunSeconds = 60;
constexpr long kBytesPerKilobyte = 1024;

/// The kilobytes that a process's status gives for the key, such as "VmHWM:"; 0 when it cannot be read.
long statusKilobytes(pid_t process, const std::string& key) {
    const std::string status = readKernelFile(fmt::format("/proc/{}/status", process));
    const size_t at = status.find(key);
    return at == std::string::npos ? 0 : std::atol(status.c_str() + at + key.size());
}

/// The one child of a process, once it has one.
pid_t childOf(pid_t parent) {
    const std::string children = readKernelFile(fmt::format("/proc/{0}/task/{0}/children", parent));
    return pid_t(std::atol(children.c_str()));
}

}  // namespace

std::string readKernelFile(const std::filesystem::path& file) {
    // Read by the system's calls, since a process that ends while its file is read fails the read, which a stream
    // would throw for.
    std::string text;
    const int in = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return text;
    char buffer[4096];
    for (ssize_t got; (got = read(in, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(got));
    close(in);
    return text;
}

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

Ending Shell::play(const std::string& arguments, const std::string& commands) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kLongestRunSeconds);
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes");
    // `time` gives what the program and those that it ran held; the program's own process is read while it waits.
    const std::string line = fmt::format("cd '{}' && exec env {} /usr/bin/time -f %M -o peak '{}'/playtest {} 2>err",
                                         folder_.path().string(), environment, programs.string(), arguments);
    const char* argv[] = {"sh", "-c", line.c_str(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    for (const int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&files, fd);
    pid_t shell = 0;
    const int failure = posix_spawn(&shell, "/bin/sh", &files, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&files);
    close(in[0]);
    close(out[1]);
    if (failure != 0) throw std::runtime_error("cannot start playtest");

    const auto lines = engine::split(engine::trim(commands), '\n');
    const std::string input = std::string(engine::trim(commands)) + "\n";
    [[maybe_unused]] const auto written = ::write(in[1], input.data(), input.size());
    std::string answers;
    size_t answered = 0;
    for (char chunk[1 << 12]; answered < lines.size() && std::chrono::steady_clock::now() < deadline;) {
        pollfd ready{.fd = out[0], .events = POLLIN};
        if (poll(&ready, 1, 100) <= 0) continue;
        const ssize_t count = read(out[0], chunk, sizeof chunk);
        if (count <= 0) break;
        answers.append(chunk, size_t(count));
        answered = size_t(std::count(answers.begin(), answers.end(), '\n'));
    }
    long processPeak = 0;
    if (answered == lines.size()) {
        if (const pid_t game = childOf(shell)) processPeak = statusKilobytes(game, "VmHWM:") * kBytesPerKilobyte;
    }
    close(in[1]);
    // Whatever it writes as it ends, so that it never waits for room in the pipe.
    char rest[1 << 12];
    while (read(out[0], rest, sizeof rest) > 0) {
    }
    close(out[0]);
    if (std::chrono::steady_clock::now() >= deadline) kill(shell, SIGKILL);
    int status = 0;
    waitpid(shell, &status, 0);
    const auto report = engine::split(engine::trim(engine::readFile(*this / "peak").value_or("")), '\n');
    if (report.empty()) throw std::runtime_error("no account of the run's memory: " + line);
    return {WEXITSTATUS(status), answers, engine::readFile(*this / "err").value_or(""),
            std::atol(report.back().c_str()) * kBytesPerKilobyte, processPeak};
}
