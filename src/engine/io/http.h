// Requests to web services, which never hold up a frame.
//
//     HttpRequest request({.url = address, .timeout = 3});
//     co_await request.finished();
//     if (request.ok()) use(request.body());
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/service.h"

namespace engine {

/// Names and values, sent in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// A name or value of a form as it goes over the wire: all but letters, digits and "-._~" percent-encoded.
std::string urlEncoded(std::string_view text);

/// How long a request may take unless it says otherwise: a silent service holds nothing open for longer.
inline constexpr double kLongestExchange = 30;

/// The most that a text answer may hold: a version, a list, the time, scores or a promotion are a few kilobytes.
inline constexpr std::size_t kLargestTextAnswer = std::size_t{1} << 20;

/// What is asked. Only http and https are spoken, also after a redirect.
struct HttpCall {
    std::string url;
    /// With a form, even an empty one, the request is a POST; without, a GET.
    std::optional<HttpForm> form;
    /// Off for a request whose form must reach the host that it names and no other: a redirect is then an error.
    bool followRedirects = true;
    /// Seconds for the whole exchange; without, kLongestExchange. No request waits for good.
    std::optional<double> timeout;
    /// Seconds for which nothing may arrive: ends a dead download without limiting a slow one.
    std::optional<int> stallTimeout;
    /// A larger answer, or one that says it will be larger, is refused with a warning, and nothing of it is kept.
    std::size_t sizeLimit = kLargestTextAnswer;
    /// Where the body goes in place of memory. The file is there only once the request has ended well, and whole.
    std::optional<std::filesystem::path> saveTo;
    /// With `saveTo`: what arrives of a body stays in `partOf(saveTo)` unless the server refuses the request, the body
    /// is over its cap or cannot be written, and the next such request asks only for the rest. An answer that is not
    /// the rest begins the body again.
    bool resume = false;
};

/// Where a body for `saveTo` is written until it is whole.
std::filesystem::path partOf(const std::filesystem::path& saveTo);

struct HttpAnswer {
    std::string body;
    /// Why the request failed; empty when it did not. An error status and a body cut short are failures.
    std::string error;
    /// Whether it failed for want of room on the disk for its body.
    bool outOfRoom = false;
};

/// A request on its way. Dropping it cancels it.
class HttpRequest {
public:
    explicit HttpRequest(HttpCall call);

    /// Never before the network's turn in a frame, even when the answer is known at once.
    bool done() const { return answer_->has_value(); }
    Wait finished() const;

    bool ok() const { return done() && error().empty(); }
    /// Once done. A failed request has no body, nor has one whose body went to a file.
    const std::string& body() const { return answer_->value().body; }
    const std::string& error() const { return answer_->value().error; }
    bool outOfRoom() const { return done() && answer_->value().outOfRoom; }

private:
    std::shared_ptr<std::optional<HttpAnswer>> answer_;
};

/// Carries the requests. While Device::networkReachable is off, they fail.
class Http : public Service<Http> {
public:
    Http();
    ~Http();

    /// Sees each request first; one that it answers never leaves the process.
    std::function<std::optional<HttpAnswer>(const HttpCall&)> answerInProcess;

    /// The network's turn in a frame.
    void poll();
    /// Blocks until nothing is in flight, for a host whose time is virtual. Since no exchange outlives
    /// kLongestExchange, it gives up after twice that, false: a request has outlived its limit, and the host would
    /// otherwise wait for good.
    [[nodiscard]] bool waitUntilIdle();

private:
    friend class HttpRequest;
    class Transfers;

    struct Order {
        HttpCall call;
        /// Expires when the request is dropped.
        std::weak_ptr<std::optional<HttpAnswer>> answer;
    };

    void send(const Order& order);

    std::vector<Order> unsent_;
    /// Made for the first request that leaves the process.
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace engine
