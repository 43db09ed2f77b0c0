#include "engine/io/http.h"

#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

using Fault = LoopbackServer::Fault;
const std::string kBinary("\0\xFF one", 6);

class Web : public testing::Test, public TestEngine, public Tracked {
protected:
    HttpRequest fetch(HttpCall call) {
        HttpRequest request(std::move(call));
        Http::get().waitUntilIdle();
        return request;
    }

    static Routine download(std::string url, std::optional<std::string>& into) {
        const HttpRequest request({url});
        co_await request.finished();
        into = request.body();
    }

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
    };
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
    EXPECT_EQ(received[0].body, "name=%E7%8E%8B%20%26%3D%2B&id=");
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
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

    for (const char* failing : {"/cut", "/missing"}) {
        EXPECT_FALSE(fetch({.url = server.url(failing), .saveTo = file}).ok());
        EXPECT_EQ(readFile(file), kBinary) << failing;
        EXPECT_FALSE(fs::exists(file.string() + ".part")) << failing;
    }
}

TEST_F(Web, AServerThatNobodyVouchesForIsToldNothing) {
    const LoopbackServer impostor([](const auto&) { return LoopbackServer::Reply{}; }, LoopbackServer::Scheme::Https);
    EXPECT_THAT(fetch({impostor.url("/file")}).error(), testing::HasSubstr("peer certificate"));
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
    Http::get().answerInProcess = [](const HttpCall& call) {
        return call.form ? std::optional(HttpAnswer{"local"}) : std::nullopt;
    };
    EXPECT_EQ(fetch({server.url("/file"), HttpForm{}}).body(), "local");
    EXPECT_EQ(fetch({server.url("/file")}).body(), kBinary);
    Device::get().networkReachable = false;
    EXPECT_FALSE(fetch({server.url("/file")}).ok());
    EXPECT_EQ(server.received().size(), 1);
}

}  // namespace
}  // namespace engine
