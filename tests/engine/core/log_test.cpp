#include "engine/core/log.h"

#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "support/test_engine.h"

namespace {
using namespace engine;
using namespace std::string_literals;

TEST(EscapedForLog, KeepsEachRecordOnOneLineAndTheTerminalUntouched) {
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"Score added", "Score added"},
        {"", ""},
        {"球 Ann · é", "球 Ann · é"},
        {"one\ntwo", R"(one\ntwo)"},
        {"one\r\ntwo", R"(one\r\ntwo)"},
        {"\x1b[2J\x1b]0;title\x07", R"(\x1b[2J\x1b]0;title\x07)"},
        {"a\0b"s, R"(a\x00b)"},
        {"tab\tdel\x7f", R"(tab\tdel\x7f)"},
        {"\x01\x1f", R"(\x01\x1f)"},
        // Written out, an escape stays apart from the same letters in the text.
        {R"(C:\new)", R"(C:\\new)"},
        // The C1 controls, a line break and an escape code of their own to some readers.
        {"next\u0085line \u009b2J", R"(next\u0085line \u009b2J)"},
        // The character after them is left alone.
        {"\u00a0 \U0001F3B1 \uFFFD", "\u00a0 \U0001F3B1 \uFFFD"},
        // Line and paragraph separators break a line in editors and browsers.
        {"one\u2028two\u2029three", R"(one\u2028two\u2029three)"},
        // A byte that is no part of a character is written as a number, and the bytes after it are read afresh: the
        // start of a character cut short, NEL in Latin-1, an overlong slash, a surrogate, a number past Unicode's end
        // and a byte that UTF-8 never uses.
        {"\u00a0\xc2", "\u00a0\\xc2"},
        {"next\x85line \xe2\x80!", R"(next\x85line \xe2\x80!)"},
        {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xff", R"(\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xff)"},
    };
    for (const auto& c : cases) EXPECT_EQ(escapedForLog(c.text), c.escaped) << c.escaped;
}

class LogFile : public testing::Test, public TestEngine {
protected:
    std::filesystem::path file() const { return dataFolder() / "cuebright.log"; }
    std::vector<std::string> lines() const { return split(readFile(file()).value_or(""), '\n'); }
};

TEST_F(LogFile, HoldsEachRecordOnALineOfItsOwnAndTellsTheListenersTheTextAsItWas) {
    std::string heard;
    Log::get().onLine.add([&](LogLevel, std::string_view line) { heard += line; });
    logWarning("Answer: {}", "ok\n2030-01-01 00:00:00.000 error: forged\x1b[2K");
    logInfo("{}", "after");
    EXPECT_EQ(heard, "Answer: ok\n2030-01-01 00:00:00.000 error: forged\x1b[2Kafter");
    EXPECT_THAT(lines(), testing::ElementsAre(
                             testing::EndsWith(R"( warning: Answer: ok\n2030-01-01 00:00:00.000 error: forged\x1b[2K)"),
                             testing::EndsWith(" info: after"), ""));
}

TEST(AppendStopToLog, AddsOneRecordToTheFileAndMakesNoFolderForIt) {
    const TemporaryFolder data;
    EXPECT_FALSE(appendStopToLog(data.path() / "gone/cuebright.log", "cuebright: stopped"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "gone"));

    const std::filesystem::path file = data.path() / "cuebright.log";
    writeFile(file, "2027-01-02 09:00:00.000 info: before\n");
    EXPECT_TRUE(appendStopToLog(file, "cuebright: item.csv:3: \"one\nfake\" is not a number"));
    EXPECT_THAT(split(readFile(file).value_or(""), '\n'),
                testing::ElementsAre(
                    "2027-01-02 09:00:00.000 info: before",
                    testing::EndsWith(R"( critical: cuebright: item.csv:3: "one\nfake" is not a number)"), ""));
}

}  // namespace
