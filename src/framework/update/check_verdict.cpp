#include "framework/update/check_verdict.h"

#include <fmt/core.h>
#include <signal.h>

#include <cstring>

namespace update {
namespace {

using Kind = CheckVerdict::Kind;

/// Of the processor time that the kernel held a program to, the least that it may report when it ends it: its account
/// of the time spent runs a few per cent behind the clock that the limit is kept by. A machine of its own that allows
/// the check less is told apart by this.
constexpr double kAccountedShare = 0.9;

/// The signals that the kernel sends a program for a fault of its own code. Any other comes from outside, such as a
/// kill by a low-memory killer, or from a limit of the machine's.
bool isFault(int signal) {
    return signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL || signal == SIGABRT;
}

std::string nameOf(int signal) {
    const char* abbreviation = sigabbrev_np(signal);
    return abbreviation ? fmt::format("signal {} (SIG{})", signal, abbreviation) : fmt::format("signal {}", signal);
}

}  // namespace

CheckVerdict judgeCheck(const engine::ProgramEnding& ending, const CheckRun& run, const std::string& said) {
    using Ended = engine::ProgramEnding::Kind;
    switch (ending.kind) {
        case Ended::NotStarted:
            return {Kind::Retried, fmt::format("its check could not be started ({})", ending.error)};
        case Ended::OutOfTime:
            return {Kind::Retried,
                    fmt::format("its check took more than its {:g} s of the machine's time, having spent "
                                "{:.1f} s of processor time, which says nothing of the set",
                                run.seconds, ending.processorSeconds)};
        case Ended::Signalled:
            // The kernel ends a program on its limit of processor time, and kills it if it goes on. What the kernel
            // then reports the program to have spent falls a little short of the limit that it held it to.
            if ((ending.code == SIGXCPU || ending.code == SIGKILL) &&
                ending.processorSeconds >= kAccountedShare * run.processorSeconds)
                return {Kind::Refused, fmt::format("its check spent its {} s of processor time", run.processorSeconds)};
            if (isFault(ending.code))
                return {Kind::Crashed, fmt::format("its check stopped on {}", nameOf(ending.code))};
            return {Kind::Retried, fmt::format("its check was ended from outside by {}, which says nothing of the set",
                                               nameOf(ending.code))};
        case Ended::Exited: break;
    }
    switch (ending.code) {
        case kCheckPassed: return {Kind::Passed, said};
        case kCheckRefused:
        case kCheckOutOfMemory: return {Kind::Refused, said};
        case kCheckCannotRun: return {Kind::Retried, "its check could not run: " + said};
        default: return {Kind::Retried, fmt::format("its check ended with status {}: {}", ending.code, said)};
    }
}

CheckVerdict judgeCrash(const CheckVerdict& crash, const CheckVerdict& packaged) {
    switch (packaged.kind) {
        case Kind::Passed: return {Kind::Refused, crash.reason};
        case Kind::Crashed:
        case Kind::Refused:
            return {Kind::Retried,
                    fmt::format("its check program is broken: {}, and fails the packaged content too ({})",
                                crash.reason, packaged.reason)};
        case Kind::Retried: break;
    }
    return {Kind::Retried,
            fmt::format("{}, and whether the set is at fault is not known, since the same check of the packaged "
                        "content did not finish ({})",
                        crash.reason, packaged.reason)};
}

}  // namespace update
