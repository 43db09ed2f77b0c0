// Programs of the game's own that run beside it, in processes of their own, so that whatever one of them meets cannot
// take the game down with it. Starting one never holds up a frame, and nor does waiting for it.
//
//     Program check({.file = folder / "cuebright-check", .arguments = {view}, .timeLimit = 10, .output = log});
//     co_await check.finished();
//     if (check.ending().kind == ProgramEnding::Kind::Exited && check.ending().code == 0) ...
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/service.h"

namespace engine {

struct ProgramCall {
    std::filesystem::path file;
    std::vector<std::string> arguments;
    /// Seconds of the machine's time, after which it is killed.
    double timeLimit = 0;
    /// Whole seconds of processor time, its threads' together, past which the kernel ends it on SIGXCPU; none if 0.
    int processorLimit = 0;
    /// Takes what it writes to its standard output and error; its input is empty.
    std::filesystem::path output;
};

/// How a program ended.
struct ProgramEnding {
    enum class Kind { Exited, Signalled, OutOfTime, NotStarted };
    Kind kind = Kind::NotStarted;
    /// The exit status, or the signal that ended it.
    int code = 0;
    /// Why it could not be started.
    std::string error;
    double seconds = 0;
    /// The processor time that it took, its threads' together.
    double processorSeconds = 0;
};

/// A program on its way; dropping it kills it. It is killed too when the game's process ends, however that ends.
/// It begins with every signal at its default and none blocked, whatever the game's launcher left, and dumps no core:
/// a crash of its is told by its ending, and is not to fill the player's folder.
class Program {
public:
    explicit Program(ProgramCall call);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Never before the program's turn in a frame: that is when the time limit is looked at.
    bool done() const { return ending_.has_value(); }
    Wait finished() const;
    const ProgramEnding& ending() const { return *ending_; }

private:
    friend class Programs;

    /// Takes the program's end if it has come, and kills it past its time; with `block`, waits for the end first.
    void look(bool block);

    ProgramCall call_;
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    std::optional<ProgramEnding> ending_;
};

/// The programs that run. An argument that a program is started with reaches it as it is: no shell reads it.
class Programs : public Service<Programs> {
public:
    /// The programs' turn in a frame.
    void poll();
    /// Blocks until none runs, for a host whose time is virtual.
    void waitUntilIdle();

private:
    friend class Program;
    std::list<Program*> running_;
};

}  // namespace engine
