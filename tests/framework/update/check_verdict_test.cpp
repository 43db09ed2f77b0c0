/*
 * Feeds made-up program endings to judgeCheck and checks which verdict and reason come out. A
 * crash is the one verdict that needs a second step: judgeCrash weighs it against the verdict on
 * the packaged content and turns it into a refusal or a retry. No program is run, so the cases
 * depend on neither the machine nor timing.
 */
#include "framework/update/check_verdict.h"

#include <gmock/gmock.h>
#include <signal.h>

using namespace update;
using Ended = engine::ProgramEnding::Kind;
using Kind = CheckVerdict::Kind;

namespace {

// SIGXCPU and SIGKILL do not decide a case alone; the processor time does. SIGXCPU after 5.7 s
// counts as the 6 s spent and refuses the set, but after 3 s it is a retry. SIGKILL refuses at 7 s
// and retries at 0.5 s. SIGSEGV and SIGABRT give Crashed.
TEST(CheckVerdict, RefusesASetOnlyForWhatTheCheckSaysOfItAndLeavesTheMachinesEndingsToTheNextStart) {
    // One default run serves all the cases, so they differ just in how the program ended.
    const CheckRun run;
    const struct {
        const char* what;
        engine::ProgramEnding ending;
        Kind kind;
        const char* reason;
    } cases[] = {
        {"a pass", {.kind = Ended::Exited, .code = kCheckPassed}, Kind::Passed, "said"},
        {"a table's fault", {.kind = Ended::Exited, .code = kCheckRefused}, Kind::Refused, "said"},
        {"its own memory cap", {.kind = Ended::Exited, .code = kCheckOutOfMemory}, Kind::Refused, "said"},
        {"its processor time spent",
         {.kind = Ended::Signalled, .code = SIGXCPU, .processorSeconds = 5.7},
         Kind::Refused,
         "its check spent its 6 s of processor time"},
        {"killed past it",
         {.kind = Ended::Signalled, .code = SIGKILL, .processorSeconds = 7},
         Kind::Refused,
         "its 6 s of processor time"},
        {"a machine that allows less",
         {.kind = Ended::Signalled, .code = SIGXCPU, .processorSeconds = 3},
         Kind::Retried,
         "ended from outside by signal 24 (SIGXCPU)"},
        {"a fault of its code",
         {.kind = Ended::Signalled, .code = SIGSEGV, .processorSeconds = 0.5},
         Kind::Crashed,
         "its check stopped on signal 11 (SIGSEGV)"},
        {"an abort", {.kind = Ended::Signalled, .code = SIGABRT}, Kind::Crashed, "signal 6 (SIGABRT)"},
        {"a kill from outside",
         {.kind = Ended::Signalled, .code = SIGKILL, .processorSeconds = 0.5},
         Kind::Retried,
         "ended from outside by signal 9 (SIGKILL)"},
        {"a termination from outside", {.kind = Ended::Signalled, .code = SIGTERM}, Kind::Retried, "signal 15"},
        {"its time on the machine",
         {.kind = Ended::OutOfTime, .seconds = 10.1, .processorSeconds = 0.3},
         Kind::Retried,
         "more than its 10 s of the machine's time"},
        {"a machine that would not start it",
         {.kind = Ended::NotStarted, .error = "no such file"},
         Kind::Retried,
         "could not be started (no such file)"},
        {"a machine that would not let it run",
         {.kind = Ended::Exited, .code = kCheckCannotRun},
         Kind::Retried,
         "its check could not run: said"},
        {"a status of no meaning", {.kind = Ended::Exited, .code = 1}, Kind::Retried, "ended with status 1"},
    };
    for (const auto& c : cases) {
        // The last argument is the check's own message. It comes back as the reason for the pass
        // and the refusals by exit code, follows a prefix for kCheckCannotRun, and gives way to
        // the status number for a code of no meaning.
        const CheckVerdict verdict = judgeCheck(c.ending, run, "said");
        EXPECT_EQ(verdict.kind, c.kind) << c.what;
        EXPECT_THAT(verdict.reason, testing::HasSubstr(c.reason)) << c.what;
    }
}

TEST(CheckVerdict, ACrashIsTheSetsOnlyWhenTheSameProgramPassesThePackagedContent) {
    const CheckVerdict crash{Kind::Crashed, "its check stopped on signal 11 (SIGSEGV)"};
    // The packaged verdict picks the outcome. If that content passes, the crash is put down to the
    // set and its signal stays in the reason; if it crashes or is refused too, the check program
    // is blamed; if it has to be retried, nothing can be concluded.
    const struct {
        Kind packaged;
        Kind kind;
        const char* reason;
    } cases[] = {
        {Kind::Passed, Kind::Refused, "signal 11"},
        {Kind::Crashed, Kind::Retried, "its check program is broken"},
        {Kind::Refused, Kind::Retried, "its check program is broken"},
        {Kind::Retried, Kind::Retried, "is not known"},
    };
    for (const auto& c : cases) {
        const CheckVerdict verdict = judgeCrash(crash, {c.packaged, "packaged"});
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_THAT(verdict.reason, testing::HasSubstr(c.reason));
    }
}

}  // namespace
