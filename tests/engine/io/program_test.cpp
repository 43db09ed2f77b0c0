/*
 * Runs real shell programs through Program, lets Programs wait until they are over, and checks the
 * ending each one reports and what it wrote to a file. Ordinary cases go through the fixture's
 * run(). Tests that need other limits, or that drop a program midway, build a Program themselves.
 */
#include "engine/io/program.h"

#include <gmock/gmock.h>

#include <signal.h>

#include <chrono>

#include "engine/io/files.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using Kind = ProgramEnding::Kind;

class ChildPrograms : public testing::Test, public TestEngine {
protected:
    /// A shell that runs `script`, its arguments after it, as a program of the game's would be run.
    ProgramEnding run(const std::string& script, std::vector<std::string> arguments = {}, double timeLimit = 10) {
        // The word after the script given to sh -c becomes $0, so "script" fills that place and
        // the arguments begin at $1.
        arguments.insert(arguments.begin(), {"-c", script, "script"});
        Program program({.file = "/bin/sh", .arguments = arguments, .timeLimit = timeLimit, .output = output});
        Programs::get().waitUntilIdle();
        return program.ending();
    }

    // Must be declared before output, whose initialiser asks for its path.
    TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "output";
};

TEST_F(ChildPrograms, TellHowTheyEnded) {
    const struct {
        const char* what;
        std::string script;
        Kind kind;
        int code;
    } cases[] = {
        {"passing", "exit 0", Kind::Exited, 0},
        {"with a status", "exit 10", Kind::Exited, 10},
        {"on a signal", "kill -SEGV $$", Kind::Signalled, 11},
        {"past its time", "sleep 5", Kind::OutOfTime, 0},
    };
    for (const auto& c : cases) {
        // Half a second is ample for the first three, so only the one that sleeps for 5 runs out
        // of time.
        const ProgramEnding ending = run(c.script, {}, 0.5);
        EXPECT_EQ(ending.kind, c.kind) << c.what;
        EXPECT_EQ(ending.code, c.code) << c.what;
    }
}

TEST_F(ChildPrograms, AreGivenTheirArgumentsAsTheyAreAndNothingOfTheGamesOwn) {
    // Were a shell to read the arguments, the first would run a command of its own.
    const std::string tricky = "a b; $(touch gotcha) 'c'";
    // printf repeats its format for each argument and adds no newline, so the count from wc
    // completes the first line. One more descriptor handed down to the shell would turn the 4 into
    // a 5.
    run(R"(printf '%s|' "$1" "$#"; ls /proc/self/fd | wc -l; echo to the error >&2)", {tricky});
    const std::string said = readFile(output).value_or("");
    EXPECT_EQ(said.substr(0, said.find('\n')), tricky + "|1|4") << "stdin, stdout, stderr and the listing's own";
    EXPECT_THAT(said, testing::HasSubstr("to the error"));
    EXPECT_FALSE(std::filesystem::exists("gotcha"));
}

TEST_F(ChildPrograms, SpendNoMoreThanTheirProcessorTimeAndDumpNoCore) {
    // The shell prints its core limit, then loops for ever, so the one second of processor time is
    // used up long before the ten of the clock.
    Program busy({.file = "/bin/sh",
                  .arguments = {"-c", "ulimit -c; while :; do :; done"},
                  .timeLimit = 10,
                  .processorLimit = 1,
                  .output = output});
    Programs::get().waitUntilIdle();
    EXPECT_EQ(busy.ending().kind, Kind::Signalled);
    EXPECT_EQ(busy.ending().code, SIGXCPU);
    EXPECT_GE(busy.ending().processorSeconds, 0.9) << "the kernel's account runs a little behind its limit";
    EXPECT_LT(busy.ending().seconds, 10) << "ended by its processor time, not the machine's";
    EXPECT_EQ(readFile(output).value_or(""), "0\n") << "it dumps no core";
}

TEST_F(ChildPrograms, ThatCannotStartSayWhy) {
    // Nothing is waited for here: the failure is known once the constructor returns.
    Program missing({.file = folder.path() / "none", .timeLimit = 1, .output = output});
    EXPECT_EQ(missing.ending().kind, Kind::NotStarted);
    EXPECT_EQ(missing.ending().error, "No such file or directory");
}

TEST_F(ChildPrograms, GoWhenTheyAreDroppedAndHoldUpNoFrame) {
    const auto began = std::chrono::steady_clock::now();
    // Held in an optional so that reset() can destroy it in mid-run. Were the shell left to finish
    // its sleep, waiting until idle would take 30 seconds, not under 5.
    std::optional<Program> program(
        ProgramCall{.file = "/bin/sh", .arguments = {"-c", "sleep 30"}, .timeLimit = 60, .output = output});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FALSE(program->done());
    program.reset();
    Programs::get().waitUntilIdle();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
}

}  // namespace
}  // namespace engine
