/*
 * Checks that the clock is set from the time service and only by a well-formed answer. A LoginTime
 * component sends the request when it wakes, and the result lands in GameTool's ServerTime, which
 * is shared and keeps its last value when an answer is refused. One test talks to a loopback
 * server, and the other feeds altered answers in process.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/http.h"
#include "engine/scene/scene.h"
#include "framework/service_addresses.h"
#include "framework/time/game_tool.h"
#include "framework/time/login_time.h"
#include "support/loopback_server.h"
#include "support/mutator.h"
#include "support/test_engine.h"

using namespace engine;
using KV::Scripts::module::Game::GameTool;
using KV::Scripts::module::Game::LoginTime;

namespace {

class ServerTime : public testing::Test, public TestEngine {
protected:
    /// The server's time after a LoginTime has woken and had its answer.
    std::optional<DateTime> ask() {
        // The order matters: adding the component starts the request, the wait lets it finish or
        // time out, and the frame delivers the answer before the node is destroyed.
        Node& node = Scene::get().root().addChild("time");
        node.add<LoginTime>();
        EXPECT_TRUE(Http::get().waitUntilIdle()) << "a request outlives its time limit";
        frame();
        node.destroy();
        return GameTool::get().ServerTime;
    }
};

// The cases depend on their order, because a refused answer leaves the time set by the last good
// one. 4294967295 is the largest value that 32 bits hold and is accepted, and one more is refused.
// The timestamp may be a number or a string, but a string with anything after the digits is
// refused, as is a good body with status 500.
TEST_F(ServerTime, IsSetByAGoodAnswerAndByNoOtherWhichIsNotLogged) {
    const struct {
        LoopbackServer::Reply reply;
        std::uint32_t timeAfter;
    } cases[] = {
        {{R"({"timestamp":"4294967295","zone":8})"}, 4294967295},
        {{R"({"timestamp":0})"}, 0},
        {{R"({"timestamp":"1700000000"})"}, 1700000000},
        {{R"({"timestamp":"5"})", 500}, 1700000000},
        {{R"({"timestamp":"4294967296"})"}, 1700000000},
        {{R"({"timestamp":"-5"})"}, 1700000000},
        {{R"({"timestamp":"5 pm"})"}, 1700000000},
        {{R"({"time":"5"})"}, 1700000000},
        {{"<html>"}, 1700000000},
        {{.body = R"({"timestamp":"5"})", .fault = LoopbackServer::Fault::NeverAnswers}, 1700000000},
    };
    const LoopbackServer server([&, next = 0](const auto&) mutable { return cases[next++].reply; });
    ServiceAddresses::get().timeService = server.url();
    std::string complaints;
    Log::get().onLine.add([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) (complaints += line) += '\n';
    });
    for (const auto& c : cases) EXPECT_EQ(ask(), GameTool::ConvertLongToDateTime(c.timeAfter)) << c.reply.body;
    EXPECT_EQ(complaints, "");

    const LoopbackServer::Request request = server.received().at(0);
    // The body is joined to the path, so the comparison also proves that the body is empty.
    EXPECT_EQ(request.method + " " + request.path + request.body, "POST /common/getSystemTime");
    // One request for each case means that a failed one is not tried again.
    EXPECT_EQ(server.received().size(), std::size(cases));
}

TEST_F(ServerTime, SurvivesMangledAnswers) {
    Mutator mutator({R"({"timestamp":"1700000000"})", R"({"code":[0,{"a":null}],"timestamp":1700000000})"});
    Http::get().answerInProcess = [&](const HttpCall&) { return HttpAnswer{mutator.next()}; };
    int accepted = 0;
    for (int i = 0; i < mutationCount(); ++i) {
        // Cleared each round, so that a value afterwards can only come from this round's answer.
        GameTool::get().ServerTime.reset();
        accepted += ask().has_value();
    }
    // Both bounds are needed: they show that the altered answers reached the accepting path as
    // well as the refusing one.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, mutationCount());
    EXPECT_EQ(Log::get().exceptionCount(), 0);
}

}  // namespace
