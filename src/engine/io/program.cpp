#include "engine/io/program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace engine {
namespace {

constexpr auto kNap = std::chrono::milliseconds(5);
constexpr int kNoExec = 127;
constexpr mode_t kOutputMode = 0600;

double secondsSince(std::chrono::steady_clock::time_point began) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

double secondsOf(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }

/// After the soft limit the kernel sends SIGXCPU; this long after it, SIGKILL, should that be ignored.
constexpr rlim_t kProcessorGrace = 1;

/// What the launcher of the game chose for its signals is not the program's: each is at its default, and none is
/// blocked. The limits are its own too, as far as the machine allows.
void becomeOwnProcess(const ProgramCall& call) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (call.processorLimit > 0) {
        rlimit processor{};
        getrlimit(RLIMIT_CPU, &processor);
        const rlim_t wanted = rlim_t(call.processorLimit);
        // A machine that allows less keeps its own limit, and its ending is then told apart by the time taken.
        if (processor.rlim_max == RLIM_INFINITY || processor.rlim_max > wanted + kProcessorGrace)
            processor = {wanted, wanted + kProcessorGrace};
        setrlimit(RLIMIT_CPU, &processor);
    }
}

/// In the child between fork and exec, where only calls that take no lock may be made: the game may have threads.
[[noreturn]] void becomeProgram(const ProgramCall& call, char* const* argv, int outputFd, int reportFd, pid_t parent) {
    // However the game ends, this ends with it; and if it has ended already, this is not started.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(kNoExec);
    becomeOwnProcess(call);
    const int nothing = open("/dev/null", O_RDONLY);
    if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(outputFd, STDOUT_FILENO) < 0 ||
        dup2(outputFd, STDERR_FILENO) < 0) {
        const int error = errno;
        [[maybe_unused]] const auto written = write(reportFd, &error, sizeof error);
        _exit(kNoExec);
    }
    // Nothing of the game's own, such as its store or its sockets, is handed on; the report goes at exec.
    for (int fd = STDERR_FILENO + 1; fd < reportFd; ++fd) close(fd);
    closefrom(reportFd + 1);
    execv(call.file.c_str(), argv);
    const int error = errno;
    [[maybe_unused]] const auto written = write(reportFd, &error, sizeof error);
    _exit(kNoExec);
}

}  // namespace

Program::Program(ProgramCall call) : call_(std::move(call)) {
    std::vector<std::string> words{call_.file.string()};
    words.insert(words.end(), call_.arguments.begin(), call_.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const auto notStarted = [&](int error) {
        ending_ = ProgramEnding{.kind = ProgramEnding::Kind::NotStarted, .error = std::strerror(error)};
    };
    const int outputFd = open(call_.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kOutputMode);
    if (outputFd < 0) {
        notStarted(errno);
        return;
    }
    // Tells the errno of a failed exec; it closes, and reads as empty, once the exec has succeeded.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        const int error = errno;
        close(outputFd);
        notStarted(error);
        return;
    }
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) becomeProgram(call_, argv.data(), outputFd, report[1], parent);
    const int forkError = errno;
    close(outputFd);
    close(report[1]);
    int execError = 0;
    const bool failed = pid_ > 0 && read(report[0], &execError, sizeof execError) == sizeof execError;
    close(report[0]);
    if (pid_ < 0) {
        notStarted(forkError);
        return;
    }
    if (failed) {
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        notStarted(execError);
        return;
    }
    Programs::get().running_.push_back(this);
}

Program::~Program() {
    if (pid_ > 0 && !ending_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (auto* programs = Programs::existing()) programs->running_.remove(this);
}

Wait Program::finished() const {
    return Wait([this] { return done(); });
}

void Program::look(bool block) {
    while (!ending_) {
        int status = 0;
        rusage usage{};
        const pid_t ended = wait4(pid_, &status, WNOHANG, &usage);
        const double seconds = secondsSince(began_);
        const double processor = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
        if (ended == pid_ && WIFEXITED(status)) {
            ending_ = {.kind = ProgramEnding::Kind::Exited,
                       .code = WEXITSTATUS(status),
                       .seconds = seconds,
                       .processorSeconds = processor};
        } else if (ended == pid_ && WIFSIGNALED(status)) {
            ending_ = {.kind = ProgramEnding::Kind::Signalled,
                       .code = WTERMSIG(status),
                       .seconds = seconds,
                       .processorSeconds = processor};
        } else if (seconds > call_.timeLimit) {
            kill(pid_, SIGKILL);
            wait4(pid_, nullptr, 0, &usage);
            ending_ = {.kind = ProgramEnding::Kind::OutOfTime,
                       .seconds = seconds,
                       .processorSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime)};
        } else if (block) {
            std::this_thread::sleep_for(kNap);
            continue;
        }
        break;
    }
    if (ending_) Programs::get().running_.remove(this);
}

void Programs::poll() {
    for (Program* program : std::list(running_)) program->look(false);
}

void Programs::waitUntilIdle() {
    for (Program* program : std::list(running_)) program->look(true);
}

}  // namespace engine
