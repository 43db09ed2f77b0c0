/*
 * Runs kzHighScoresScript against a score service on loopback and checks which requests it sends,
 * which list it keeps and what it writes to the log. The fixture points the game's service address
 * at ScoreService and gathers the log lines. A test sets the service's replies, submits a score
 * and lets settle run frames until the report and the list fetch after it are done. newRequests
 * hands out only what has come in since its last call, so each call also clears the ground for the
 * next check.
 */
#include "match/legacy/high_scores.h"

#include <gmock/gmock.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/io/http.h"
#include "engine/io/prefs.h"
#include "engine/scene/scene.h"
#include "framework/service_addresses.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace {
using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Fault = LoopbackServer::Fault;
using Reply = LoopbackServer::Reply;

// Letters and digits only, so form encoding leaves it unchanged and the body can be compared with
// it directly.
constexpr const char* kSecret = "s3ee7cA0c9lZq1aR7j6";
constexpr const char* kListPath = "/games/highscores/get-scores.php";
constexpr const char* kSubmitPath = "/games/highscores/submit-score.php";

/// A list of `rows` lines whose scores fall to `lowest`.
std::string listDownTo(int lowest, int rows = kzHighScoresScript::kListLength, const char* lineEnd = "\n") {
    // Scores fall by one a row: down to 12 with 25 rows, row 0 has 12 + 25 - 1 - 0 = 36 and row 24
    // has 12. The last row gets no line end, so callers add one where they want it.
    std::string list;
    for (int row = 0; row < rows; ++row)
        list +=
            fmt::format("Player {},{},{}{}", row, 1000 + row, lowest + rows - 1 - row, row + 1 < rows ? lineEnd : "");
    return list;
}

/// How many connections to the address's port stand open, as the kernel lists them.
int connectionsTo(const std::string& url) {
    constexpr const char* kEstablished = "01";
    // Takes what follows the last colon, so the address must end with its port.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);  // The heading
    int count = 0;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        // The kernel writes ports in hexadecimal, 8080 as 1F90, hence the base of 16. Only the
        // remote column is compared: both ends of a loopback connection are listed, and this
        // counts the client's end alone.
        if (state == kEstablished && std::stoi(remote.substr(remote.find(':') + 1), nullptr, 16) == port) ++count;
    }
    return count;
}

/// A score service on loopback, whose answers a test may change between requests.
class ScoreService {
public:
    void answerLists(Reply reply) {
        // replyTo takes the same lock, so a reply is never replaced while it is being copied out.
        const std::lock_guard lock(mutex_);
        list_ = std::move(reply);
    }
    void answerReports(Reply reply) {
        const std::lock_guard lock(mutex_);
        report_ = std::move(reply);
    }
    /// Requests since the last call, as "POST" or "GET".
    std::vector<std::string> newRequests() {
        std::vector<std::string> methods;
        const auto received = server_.received();
        // seen_ outlives the call and marks how far the requests have been handed out. received()
        // is not affected and still counts from the very first request.
        for (; seen_ < received.size(); ++seen_) methods.push_back(received[seen_].method);
        return methods;
    }
    std::vector<LoopbackServer::Request> received() const { return server_.received(); }
    std::string url() const { return server_.url(); }

private:
    Reply replyTo(const LoopbackServer::Request& request) {
        const std::lock_guard lock(mutex_);
        if (request.path == kSubmitPath) return report_;
        // The list is given for this one query alone. A wrong id or path gets a 404 and so shows
        // up as a failed fetch.
        if (request.path == kListPath && request.query == "id=34") return list_;
        return {.status = 404};
    }

    std::mutex mutex_;
    Reply list_{listDownTo(0)};
    Reply report_{"New score recorded"};
    size_t seen_ = 0;
    // Declared last because its handler uses the members above: they exist before the server
    // starts and are destroyed only after it has gone.
    LoopbackServer server_{[this](const LoopbackServer::Request& request) { return replyTo(request); }};
};

class HighScores : public testing::Test, public TestEngine {
protected:
    HighScores() { connect(); }

    /// The settings of a game with the service, on a fresh engine.
    void connect() {
        // Has to be repeated after each restart, as the new engine knows neither the address, the
        // secret nor this listener.
        useAddress(service.url());
        ServiceAddresses::get().scoreSecret = kSecret;
        Log::get().onLine.add([this](LogLevel level, std::string_view line) {
            // Only lines above Info count as complaints, while logged takes them all, each closed
            // with a line feed that a check may match.
            if (level != LogLevel::Info) complaints.emplace_back(line);
            logged += std::string(line) + '\n';
        });
    }
    static void useAddress(const std::string& address) { ServiceAddresses::get().scoreService = address; }
    void killAndRestart() {
        restart();
        connect();
    }

    /// Each on a scene object of its own, as a new game scene would have it.
    static kzHighScoresScript& newClient() { return Scene::get().root().addChild("scores").add<kzHighScoresScript>(); }

    /// Frames until every request that follows from the last call has been answered and read.
    void settle() {
        // The list is asked for only after the report has been answered, so one frame is not
        // enough. Each round runs a frame and then waits for whatever it has sent.
        constexpr int kFramesOfAReportAndItsList = 4;
        for (int i = 0; i < kFramesOfAReportAndItsList; ++i) {
            frame();
            EXPECT_TRUE(Http::get().waitUntilIdle()) << "a request outlives its time limit";
        }
    }
    void submit(kzHighScoresScript& client, int score, const std::string& name = "Ann") {
        client.submitScore(score, name);
        settle();
    }

    /// A client that has just been told that 12 is the lowest score listed.
    kzHighScoresScript& afterListDownTo12() {
        // A new client has no list, so its 20 is sent and the list fetched after it. Both requests
        // are then cleared from newRequests, but they remain in received() as entries 0 and 1.
        service.answerLists({listDownTo(12)});
        kzHighScoresScript& client = newClient();
        client.init(20, "Ann");
        submit(client, 20);
        service.newRequests();
        return client;
    }

    ScoreService service;
    /// Lines of the log above the level of ordinary traces.
    std::vector<std::string> complaints;
    std::string logged;
};

TEST_F(HighScores, TheIdIsMadeOnceAndKeptAcrossRuns) {
    newClient().init(0, "Ann");
    const std::string id = Prefs::get().getString("kzUniqueUID");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9]{1,7}"));

    // Killed before the frame that would have saved it, and started again with chance that would draw another id.
    killAndRestart();
    // With another seed a newly drawn id would differ, so an equal one can only have come from the
    // preferences.
    Random::get().seed(2);
    kzHighScoresScript& client = newClient();
    client.init(3, "Ann");
    EXPECT_EQ(client.uniqueId(), id);
    submit(client, 3);
    EXPECT_THAT(service.received().at(0).body, testing::EndsWith("&uid=" + id));
}

TEST_F(HighScores, WithNoListYetAnyScoreAboveZeroIsSentAndThenTheListIsFetched) {
    kzHighScoresScript& client = newClient();
    client.init(0, "");
    // Zero is not above zero: neither a report nor a fetch goes out.
    submit(client, 0, "");
    EXPECT_THAT(service.newRequests(), IsEmpty());

    submit(client, 1, "");
    EXPECT_THAT(service.newRequests(), ElementsAre("POST", "GET"));
    // An empty name is sent as "Player".
    EXPECT_THAT(service.received().at(0).body, testing::HasSubstr("&playerName=Player&gameScore=1&"));
    EXPECT_EQ(client.answer(), "New score recorded");
    EXPECT_FALSE(client.lastFetchFailed());
}

TEST_F(HighScores, OnlyAScoreAboveTheLastListedIsSentWithItsFieldsInOrder) {
    kzHighScoresScript& client = afterListDownTo12();
    EXPECT_EQ(client.lowestListed(), 12);
    EXPECT_THAT(client.list().front(), ElementsAre("Player 0", "1000", "36"));

    // A tie with the last listed score is not enough: 12 stays home, 13 is sent.
    submit(client, 12);
    EXPECT_THAT(service.newRequests(), IsEmpty());

    client.submitScore(13, "Ann Lee");
    EXPECT_EQ(client.answer(), "Please Wait...");
    settle();
    EXPECT_THAT(service.newRequests(), ElementsAre("POST", "GET"));
    // Entry 2, because the setup's report and fetch come before it.
    const auto report = service.received().at(2);
    EXPECT_EQ(report.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(report.body, fmt::format("secretKey={}&playerName=Ann%20Lee&gameScore=13&gameId=34&uid={}", kSecret,
                                       client.uniqueId()));
}

TEST_F(HighScores, AListIsReadWhicheverWayItsLinesEnd) {
    // Each spelling must give the same 25 rows. In the last case the replacement reaches only rows
    // that end in a line feed, so the final row gets its extra field separately.
    const struct {
        const char* what;
        std::string list;
    } cases[] = {
        {"line feeds", listDownTo(12)},
        {"a closing line feed", listDownTo(12) + "\n"},
        {"carriage returns and line feeds", listDownTo(12, kzHighScoresScript::kListLength, "\r\n") + "\r\n"},
        {"more than three fields", replaceAll(listDownTo(12), "\n", ",2024-01-01\n") + ",2024-01-01"},
    };
    for (const auto& c : cases) {
        service.answerLists({c.list});
        kzHighScoresScript& client = newClient();
        client.getScores();
        settle();
        EXPECT_EQ(client.lowestListed(), 12) << c.what;
        EXPECT_THAT(client.list().front(), ElementsAre("Player 0", "1000", "36")) << c.what;
        EXPECT_THAT(client.list().back(), ElementsAre("Player 24", "1024", "12")) << c.what;
    }
}

TEST_F(HighScores, AListThatIsNotWholeKeepsTheOldOneAndIsFetchedAgainAtTheNextUnsentAttempt) {
    // Each reply breaks a single rule: the number of rows, the fields of a row, the last score as
    // a number that fits, the status or the completeness of the answer. The lists with an error
    // status or cut short have good text, so the text alone must not be believed.
    const struct {
        const char* what;
        Reply reply;
    } cases[] = {
        {"24 lines", {listDownTo(7, 24)}},
        {"26 lines", {listDownTo(7, 26)}},
        {"nothing", {""}},
        {"only blanks", {" \r\n\t\n"}},
        {"a row of two fields", {replaceAll(listDownTo(7), "Player 3,1003,", "Player 3,")}},
        {"a last score that is no number", {listDownTo(7) + "x"}},
        {"a last score too large for the game", {listDownTo(7).substr(0, listDownTo(7).rfind(',')) + ",99999999999"}},
        {"a page of the web server", {"<html><body>It works!</body></html>"}},
        {"an error", {listDownTo(7), 500}},
        {"an answer cut short", {.body = listDownTo(7), .fault = Fault::CutShort}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kzHighScoresScript& client = afterListDownTo12();
        const auto before = client.list();
        service.answerLists(c.reply);
        // 30 is above the listed 12, so it is reported, and the fetch that follows meets the bad
        // reply.
        submit(client, 30);
        EXPECT_THAT(service.newRequests(), ElementsAre("POST", "GET"));
        EXPECT_TRUE(client.lastFetchFailed());
        EXPECT_EQ(client.lowestListed(), 12);
        EXPECT_EQ(client.list(), before);

        // Not worth sending by the old list, but that one may be out of date.
        submit(client, 10);
        EXPECT_THAT(service.newRequests(), ElementsAre("GET"));

        service.answerLists({listDownTo(7)});
        // The fetch before this failed too, so the list is asked for once more. It now ends at 7,
        // yet the 10 that prompted the fetch is not reported afterwards.
        submit(client, 10);
        EXPECT_THAT(service.newRequests(), ElementsAre("GET"));
        EXPECT_FALSE(client.lastFetchFailed());
        // 7 only ties with the new list, and the last fetch succeeded, so there is no reason left
        // to ask again.
        submit(client, 7);
        EXPECT_THAT(service.newRequests(), IsEmpty());
    }
}

TEST_F(HighScores, AFailedReportIsNotRepeatedButTheListIsFetched) {
    kzHighScoresScript& client = newClient();
    client.init(5, "Ann");
    service.answerReports({"Database is down", 503});
    submit(client, 5);
    // Five more seconds of play give a repeated report time to show itself.
    run(5);
    EXPECT_THAT(service.newRequests(), ElementsAre("POST", "GET"));
    // The text of a failed answer is not taken over, so the waiting message stays.
    EXPECT_EQ(client.answer(), "Please Wait...");
    EXPECT_THAT(complaints, ElementsAre(testing::HasSubstr("503")));

    // With nobody there, the game goes on.
    useAddress("http://127.0.0.1:1");
    submit(client, 6);
    EXPECT_TRUE(client.lastFetchFailed());
}

TEST_F(HighScores, TheSecretNeverReachesTheLog) {
    kzHighScoresScript& client = newClient();
    client.init(5, "Ann");
    service.answerReports({fmt::format("Refused: secretKey={} is not ours", kSecret)});
    submit(client, 5);
    // The answer keeps the secret as it came; only the line in the log is masked.
    EXPECT_THAT(client.answer(), testing::HasSubstr(kSecret));
    EXPECT_THAT(logged, testing::HasSubstr("Refused: secretKey=*** is not ours"));

    // The secret follows 10000 other characters. The whole log has to stay under 1000, so a long
    // answer may not be written out in full.
    service.answerReports({std::string(10000, 'x') + kSecret});
    submit(client, 6);
    EXPECT_THAT(client.answer(), testing::EndsWith(kSecret));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr(kSecret)));
    EXPECT_LT(logged.size(), 1000);
}

TEST_F(HighScores, TheSecretIsHiddenInEverySpellingThatAFormDecoderReads) {
    // For each secret, an answer that repeats it in several spellings and the same text as the log
    // should have it, with every hit replaced by three stars.
    const struct {
        const char* secret;
        const char* answer;
        const char* logged;
    } cases[] = {
        {"a b", "[a b] [a%20b] [a+b]", "[***] [***] [***]"},
        // Bytes that the game sends as they are, encoded all the same, in lower case.
        {"~/x", "[%7e%2fx] [%7E%2F%78]", "[***] [***]"},
        // A percent sign of the secret's own, as it was written and as it was sent.
        {"50%25", "[50%25] [50%2525]", "[***] [***]"},
        // Near misses stay.
        {"a b", "[a-b] [a%2b] [a%2]", "[a-b] [a%2b] [a%2]"},
    };
    kzHighScoresScript& client = newClient();
    client.init(5, "Ann");
    for (const auto& c : cases) {
        ServiceAddresses::get().scoreSecret = c.secret;
        service.answerReports({c.answer});
        // Lines of the previous case would otherwise still be there to match.
        logged.clear();
        submit(client, 5);
        EXPECT_THAT(logged, testing::HasSubstr(fmt::format("answers: {}\n", c.logged))) << c.answer;
    }
}

TEST_F(HighScores, ASecretThatBeginsOrEndsWithWhiteSpaceIsHiddenAtTheEndsOfTheAnswerToo) {
    // The white space is part of the secret. If the answer were trimmed before masking, its two
    // ends would no longer match, and the rest of the secret would be written out.
    ServiceAddresses::get().scoreSecret = " s3cr3t\t";
    kzHighScoresScript& client = newClient();
    client.init(5, "Ann");
    service.answerReports({" s3cr3t\tRefused s3cr3t\t"});
    submit(client, 5);
    EXPECT_THAT(logged, testing::HasSubstr("answers: ***Refused***\n"));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("s3cr3t")));
}

TEST_F(HighScores, WithoutAServiceNothingIsSentStoredOrComplainedOf) {
    useAddress("");
    int asked = 0;
    // Counts calls inside the game itself, since with an empty address a stray request would never
    // show up at the loopback service.
    Http::get().answerInProcess = [&](const HttpCall&) {
        ++asked;
        return std::nullopt;
    };
    kzHighScoresScript& client = newClient();
    client.init(5, "Ann");
    submit(client, 5);
    client.getScores();
    settle();
    EXPECT_EQ(asked, 0);
    EXPECT_THAT(service.newRequests(), IsEmpty());
    // Not even the id is made and stored while there is no service.
    EXPECT_FALSE(Prefs::get().has("kzUniqueUID"));
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(HighScores, AServiceThatNeverAnswersHoldsNothingUpAndGoesWithTheScene) {
    service.answerReports({.fault = Fault::NeverAnswers});
    kzHighScoresScript& client = newClient();
    client.init(5, "Ann");
    client.submitScore(5, "Ann");
    while (service.newRequests().empty()) frame();
    // Ten seconds of frames pass with the report unanswered, which shows that the game does not
    // wait for it.
    run(10);
    EXPECT_EQ(client.answer(), "Please Wait...");

    // A newer report takes the place of the one that waits.
    for (const int score : {6, 7}) {
        client.submitScore(score, "Ann");
        while (service.newRequests().empty()) frame();
    }
    run(1);
    EXPECT_EQ(connectionsTo(service.url()), 1);

    // Destroying the node has to drop the waiting request with it. The connection closes, no list
    // is fetched afterwards and nothing is logged as a complaint.
    client.node().destroy();
    frame();
    EXPECT_EQ(connectionsTo(service.url()), 0);
    EXPECT_TRUE(Http::get().waitUntilIdle()) << "a request is left";
    run(1);
    EXPECT_THAT(service.newRequests(), IsEmpty());
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(HighScores, AListThatNeverComesIsGivenUpOnAtTheTimeLimitOfEveryRequest) {
    // The test bounds its own wait, so that a request that waits for good fails it rather than hanging.
    constexpr auto kMargin = std::chrono::seconds(15);
    // Measured on the real clock: the longest time that one request may take, plus the margin.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLongestExchange) + kMargin;
    // Only the list is held back. The report is answered as usual, so the client gets as far as
    // asking for the list.
    service.answerLists({.fault = Fault::NeverAnswers});
    kzHighScoresScript& client = newClient();
    client.init(5, "Ann");
    client.submitScore(5, "Ann");
    const auto given = [&] { return !complaints.empty(); };
    while (!given() && std::chrono::steady_clock::now() < deadline) {
        frame();
        // Gives real time a chance to pass between frames, so the loop does not spin at full speed
        // until the limit.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(given()) << "the list's request still waits";
    // Exactly one complaint, so giving up is reported once and names the list, not the report.
    EXPECT_THAT(complaints, ElementsAre(testing::HasSubstr("No high-score list: Timeout was reached")));
}

}  // namespace
