// A real web server on this machine, for tests of what talks to one.
#pragma once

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
    };

    enum class Fault { None, CutShort, StallsHalfWay, NeverAnswers };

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
