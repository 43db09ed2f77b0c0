// A real web server on this machine, for tests of what talks to one.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Serves on a free port for as long as it stands.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// Without the question mark.
        std::string query;
        std::string contentType;
        std::string body;
        /// The Range header, such as "bytes=100-"; empty when the whole body is asked for.
        std::string range;
    };

    /// The endless bodies and the trickle stop after a while of their own (kEndlessBodyStopsAfter bytes,
    /// kTrickleStopsAfter seconds), so that a client that takes them all fails its test but does not hang it. Unless
    /// its fault says otherwise, a reply of status 200 sends the part of its body that a Range header asks for, with
    /// status 206, as a static web server does.
    enum class Fault {
        None,
        CutShort,
        StallsHalfWay,
        NeverAnswers,
        /// Says that it sends 8 GB, and sends on.
        EndlessAnnounced,
        /// Sends on without saying how much.
        Endless,
        /// Sends the body a byte every half second.
        Trickles,
        /// Sends the body at kThrottledBytesPerSecond, as a weak mobile line does.
        Throttled,
        /// Sends the whole body with status 200, whatever a Range header asks for.
        IgnoresRange,
        /// Sends kLongChunkedBody bytes in chunks, without saying how many.
        LongChunked,
    };
    static constexpr long long kEndlessBodyStopsAfter = 1LL << 28;
    static constexpr long long kLongChunkedBody = 100LL << 20;
    static constexpr int kTrickleStopsAfter = 120;
    static constexpr std::size_t kThrottledBytesPerSecond = 60'000;

    struct Reply {
        std::string body;
        int status = 200;
        /// Where a redirect leads.
        std::string location;
        Fault fault = Fault::None;
    };

    /// HTTPS is spoken with a certificate that is sound, but signed by nobody but the server.
    enum class Scheme { Http, Https };

    /// The handler runs on another thread, for one request at a time.
    explicit LoopbackServer(std::function<Reply(const Request&)> handler, Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    std::string url(const std::string& path = "") const;
    /// Every request so far, in order.
    std::vector<Request> received() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
