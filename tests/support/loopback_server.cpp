#include "support/loopback_server.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

LoopbackServer::Request summarise(const httplib::Request& request) {
    const size_t mark = request.target.find('?');
    return {request.method, request.path, mark == std::string::npos ? "" : request.target.substr(mark + 1),
            request.get_header_value("Content-Type"), request.body};
}

}  // namespace

struct LoopbackServer::State {
    std::function<Reply(const Request&)> handler;
    httplib::Server server;
    int port = server.bind_to_any_port(kHost);
    std::thread listener;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();
    std::mutex mutex;
    std::vector<Request> received;

    Reply replyTo(const Request& request) {
        const std::lock_guard lock(mutex);
        received.push_back(request);
        return handler(request);
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = replyTo(summarise(request));
        if (reply.fault == Fault::NeverAnswers) closed.wait();
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.fault == Fault::None || reply.fault == Fault::NeverAnswers)
            return response.set_content(reply.body, kContentType);
        response.set_content_provider(reply.body.size(), kContentType,
                                      [this, reply](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.body.size() / 2);
                                          if (reply.fault == Fault::StallsHalfWay) closed.wait();
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler)
    : state_(std::make_unique<State>(std::move(handler))) {
    httplib::Server& server = state_->server;
    const auto serve = std::bind_front(&State::serve, state_.get());
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    state_->closing.set_value();
    state_->server.stop();
    state_->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://" + std::string(kHost) + ":" + std::to_string(state_->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::received() const {
    const std::lock_guard lock(state_->mutex);
    return state_->received;
}
