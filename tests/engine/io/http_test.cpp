/*
 * Sends requests to a loopback server that misbehaves by path, and checks what the caller gets:
 * body, error, saved file and the part kept for resuming. Requests move on as frames run, so a
 * test either calls frame itself or lets fetch wait until nothing is under way. Dropping a request
 * cancels it. The target of a saved body appears only once the body is whole; until then its bytes
 * stand in a part file.
 */
#include "engine/io/http.h"

#include <gmock/gmock.h>

#include <chrono>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

using Fault = LoopbackServer::Fault;
// The length must be given, since the text starts with a zero byte and would otherwise come out
// empty.
const std::string kBinary("\0\xFF one", 6);
const std::string kDigits = "0123456789";

class Web : public testing::Test, public TestEngine, public Tracked {
protected:
    // Returns once nothing is under way, so the request has ended, well or badly, and its answer
    // can be read at once.
    HttpRequest fetch(HttpCall call) {
        HttpRequest request(std::move(call));
        EXPECT_TRUE(Http::get().waitUntilIdle()) << "a request outlives its time limit";
        return request;
    }

    // The routine takes the address by value because it lives on past the call that starts it;
    // into is a reference and must outlive the routine.
    static Routine download(std::string url, std::optional<std::string>& into) {
        const HttpRequest request({url});
        co_await request.finished();
        into = request.body();
    }

    // Declared before the server, whose handler reads it, so that it is there first and goes last.
    const std::map<std::string, LoopbackServer::Reply> pages{
        {"/file", {kBinary}},
        {"/moved", {.status = 302, .location = "/file"}},
        {"/circle", {.status = 302, .location = "/circle"}},
        {"/to-ftp", {.status = 302, .location = "ftp://127.0.0.1:1/file"}},
        {"/missing", {"no such page", 404}},
        {"/cut", {.body = "only half of this", .fault = Fault::CutShort}},
        {"/silent", {.fault = Fault::NeverAnswers}},
        {"/huge", {.fault = Fault::EndlessAnnounced}},
        {"/endless", {.fault = Fault::Endless}},
        {"/digits", {kDigits}},
        {"/digits-whole", {.body = kDigits, .fault = Fault::IgnoresRange}},
        {"/digits-cut", {.body = kDigits, .fault = Fault::CutShort}},
        {"/digits-stall", {.body = kDigits, .fault = Fault::StallsHalfWay}},
        {"/digits-trickle", {.body = kDigits, .fault = Fault::Trickles}},
    };
    // A path that is not listed makes at throw, so a new test needs its page added above.
    LoopbackServer server{[this](const LoopbackServer::Request& request) { return pages.at(request.path); }};
};

TEST_F(Web, ARoutineGetsItsAnswerThroughFramesAlone) {
    std::optional<std::string> body;
    Routines::get().start(*this, download(server.url("/moved"), body));
    while (!body) frame();
    EXPECT_EQ(body, kBinary);
    EXPECT_EQ(server.received().at(0).method, "GET");
}

TEST_F(Web, PostsFormsInOrder) {
    EXPECT_TRUE(fetch({server.url("/file"), HttpForm{{"name", "王 &=+"}, {"id", ""}}}).ok());
    EXPECT_TRUE(fetch({server.url("/file"), HttpForm{}}).ok());
    const auto received = server.received();
    ASSERT_EQ(received.size(), 2);
    // The name is sent as UTF-8 bytes, a space as %20 and not as +, and an empty value keeps its
    // key.
    EXPECT_EQ(received[0].body, "name=%E7%8E%8B%20%26%3D%2B&id=");
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
    // An empty form is still a form, which makes the request a POST.
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].body, "");
}

TEST_F(Web, AFailureSaysWhyAndHasNoBody) {
    writeFile(dataFolder() / "private", "secret");
    const std::pair<HttpCall, const char*> cases[] = {
        {{server.url("/missing")}, "404"},
        {{server.url("/cut")}, "partial"},
        {{server.url("/circle")}, "redirects"},
        {{server.url("/to-ftp")}, "Unsupported protocol"},
        {{"file://" + (dataFolder() / "private").string()}, "Unsupported protocol"},
        {{"http://127.0.0.1:1/"}, "connect"},
        {{""}, "URL"},
        {{.url = server.url("/silent"), .timeout = 0.05}, "Timeout"},
        {{.url = server.url("/silent"), .stallTimeout = 1}, "Timeout"},
    };
    for (const auto& [call, reason] : cases) {
        const HttpRequest request = fetch(call);
        EXPECT_THAT(request.error(), testing::HasSubstr(reason)) << call.url;
        EXPECT_EQ(request.body(), "") << call.url;
    }
}

TEST_F(Web, AnAnswerOverItsLimitIsRefusedAndNothingOfItIsKept) {
    const fs::path file = dataFolder() / "kept";
    // kBinary has 6 bytes: a limit of 5 refuses it and a limit of 6 lets it through. The row that
    // fits comes last, because its file stays and would upset the checks of a row after it.
    const std::pair<HttpCall, bool> cases[] = {
        {{.url = server.url("/huge")}, false},
        {{.url = server.url("/endless")}, false},
        {{.url = server.url("/endless"), .sizeLimit = kLargestTextAnswer * 3, .saveTo = file}, false},
        {{.url = server.url("/file"), .sizeLimit = kBinary.size() - 1}, false},
        {{.url = server.url("/file"), .sizeLimit = kBinary.size() - 1, .saveTo = file}, false},
        {{.url = server.url("/file"), .sizeLimit = kBinary.size(), .saveTo = file}, true},
    };
    std::vector<std::string> warnings;
    Log::get().onLine.add([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    for (const auto& [call, fits] : cases) {
        SCOPED_TRACE(fmt::format("{} within {} bytes", call.url, call.sizeLimit));
        // The listener stays for the whole test, so the warnings of the row before have to go
        // first.
        warnings.clear();
        const HttpRequest request = fetch(call);
        EXPECT_EQ(request.ok(), fits) << request.error();
        EXPECT_EQ(fs::exists(file), fits && call.saveTo);
        EXPECT_FALSE(fs::exists(file.string() + ".part"));
        if (fits) continue;
        EXPECT_THAT(request.error(), testing::HasSubstr("larger than"));
        EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(call.url)));
        EXPECT_EQ(request.body(), "");
    }
}

TEST_F(Web, ABodyForAFileGoesThereWholeOrNotAtAll) {
    const fs::path file = dataFolder() / "in/kept";
    const HttpRequest whole = fetch({.url = server.url("/moved"), .saveTo = file});
    EXPECT_TRUE(whole.ok());
    EXPECT_EQ(whole.body(), "");
    EXPECT_EQ(readFile(file), kBinary);

    // The good file from above is still there, and a failed request must leave it as it was.
    for (const char* failing : {"/cut", "/missing"}) {
        EXPECT_FALSE(fetch({.url = server.url(failing), .saveTo = file}).ok());
        EXPECT_EQ(readFile(file), kBinary) << failing;
        EXPECT_FALSE(fs::exists(file.string() + ".part")) << failing;
    }
}

TEST_F(Web, AResumedBodyEndsWholeOrNotAtAll) {
    const fs::path file = dataFolder() / "kept";
    // The range starts at the last byte already held, not after it: a part of 4 bytes asks for
    // bytes=3-. A part that is the whole body thus still asks for a byte that exists, bytes=9- of
    // 10, while one that is too long asks for bytes=10- and fails. A part as large as the cap is
    // not resumed: the body is asked for whole and, at 10 bytes against 4, refused.
    const struct {
        const char* what;
        std::string part;
        HttpCall call;
        /// What a Range header asks for.
        const char* range;
        std::optional<std::string> whole;
    } cases[] = {
        {"the server sends the rest", "0123", {server.url("/digits")}, "bytes=3-", kDigits},
        {"the server sends the whole body", "0123", {server.url("/digits-whole")}, "bytes=3-", kDigits},
        {"the part is all of the body", kDigits, {server.url("/digits")}, "bytes=9-", kDigits},
        {"a part of one byte", "0", {server.url("/digits")}, "bytes=0-", kDigits},
        {"no part", "", {server.url("/digits")}, "", kDigits},
        {"the part is longer than the body", kDigits + "0", {server.url("/digits")}, "bytes=10-", std::nullopt},
        {"the file has gone", "0123", {server.url("/missing")}, "bytes=3-", std::nullopt},
        {"the rest is over the cap", "0123", {server.url("/endless")}, "bytes=3-", std::nullopt},
        {"the whole is over the cap",
         "0123",
         {.url = server.url("/digits-whole"), .sizeLimit = 9},
         "bytes=3-",
         std::nullopt},
        {"the part is as large as the cap", "0123", {.url = server.url("/digits"), .sizeLimit = 4}, "", std::nullopt},
    };
    // A copy, since the call still gets its file and resume flag below.
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        if (!c.part.empty()) writeFile(partOf(file), c.part);
        c.call.saveTo = file;
        c.call.resume = true;
        const HttpRequest request = fetch(c.call);
        EXPECT_EQ(server.received().back().range, c.range);
        EXPECT_EQ(request.ok(), c.whole.has_value()) << request.error();
        EXPECT_EQ(readFile(file), c.whole);
        EXPECT_FALSE(fs::exists(partOf(file))) << "nothing of a body that ended is kept in part";
    }
}

TEST_F(Web, WhatArrivesOfABodyIsKeptInPartUnlessTheServerOrTheCapRefusesIt) {
    const fs::path file = dataFolder() / "kept";
    // Bytes are kept when the transfer breaks off through a cut, a stall or the time limit; an
    // error status or a body over its cap leaves no part.
    const struct {
        const char* what;
        HttpCall call;
        /// How much of the digits the part holds; nothing when there is none.
        std::optional<size_t> kept;
    } cases[] = {
        {"a connection cut short", {server.url("/digits-cut")}, kDigits.size() / 2},
        {"a stall", {.url = server.url("/digits-stall"), .stallTimeout = 1}, kDigits.size() / 2},
        {"the time running out", {.url = server.url("/digits-trickle"), .timeout = 1.2}, 2},
        {"an error status", {server.url("/missing")}, std::nullopt},
        {"a body over its cap", {server.url("/endless")}, std::nullopt},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(partOf(file));
        c.call.saveTo = file;
        c.call.resume = true;
        EXPECT_FALSE(fetch(c.call).ok());
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(readFile(partOf(file)), c.kept ? std::optional(kDigits.substr(0, *c.kept)) : std::nullopt);
    }

    fs::remove(partOf(file));
    std::optional<HttpRequest> dropped(HttpCall{.url = server.url("/digits-stall"), .saveTo = file, .resume = true});
    // The limit of 10 s ends the loop if the part never appears; the check below then fails
    // instead of the test hanging.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(partOf(file)) && std::chrono::steady_clock::now() < patience) frame();
    dropped.reset();
    frame();
    EXPECT_EQ(readFile(partOf(file)), kDigits.substr(0, kDigits.size() / 2)) << "a request that is dropped";

    // The part left by the dropped request is still there; a request without resume must clear it
    // away.
    EXPECT_FALSE(fetch({.url = server.url("/digits-stall"), .stallTimeout = 1, .saveTo = file}).ok());
    EXPECT_FALSE(fs::exists(partOf(file))) << "a request that does not resume";
}

TEST_F(Web, AServerThatNobodyVouchesForIsToldNothing) {
    const LoopbackServer impostor([](const auto&) { return LoopbackServer::Reply{}; }, LoopbackServer::Scheme::Https);
    EXPECT_THAT(fetch({impostor.url("/file")}).error(), testing::HasSubstr("peer certificate"));
    // The certificate is checked before the request is sent, so the server has not even seen the
    // path.
    EXPECT_TRUE(impostor.received().empty());
}

TEST_F(Web, DroppingARequestCancelsIt) {
    std::optional<HttpRequest> request(HttpCall{server.url("/silent")});
    while (server.received().empty()) frame();
    EXPECT_FALSE(request->done());
    request.reset();
    EXPECT_TRUE(fetch({server.url("/file")}).ok());
}

TEST_F(Web, NothingLeavesWhenAnsweredInProcessOrOffline) {
    // Answers calls that carry a form; nullopt sends the others on to the network.
    Http::get().answerInProcess = [](const HttpCall& call) {
        return call.form ? std::optional(HttpAnswer{"local"}) : std::nullopt;
    };
    EXPECT_EQ(fetch({server.url("/file"), HttpForm{}}).body(), "local");
    EXPECT_EQ(fetch({server.url("/file")}).body(), kBinary);
    Device::get().networkReachable = false;
    EXPECT_FALSE(fetch({server.url("/file")}).ok());
    // Of the three calls only the second got out: the first was answered in process and the third
    // found the network switched off.
    EXPECT_EQ(server.received().size(), 1);
}

}  // namespace
}  // namespace engine
