/*
 * Answers requests on a loopback port with what a test's handler returns, and can spoil the reply
 * on purpose. The constructor binds the port and starts a listener thread; the library's threads
 * then record each request, call the handler under a mutex, and turn the reply's fault into a body
 * or a content provider. Whatever waits in there waits on one shared future, which the destructor
 * fulfils before it stops the server and joins the listener.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr size_t kAnnouncedEndlessSize = size_t{8} << 30;
constexpr size_t kEndlessChunk = size_t{1} << 16;
constexpr auto kTricklePause = std::chrono::milliseconds(500);
constexpr int kThrottledPiecesPerSecond = 10;
constexpr auto kThrottlePause = std::chrono::milliseconds(1000 / kThrottledPiecesPerSecond);
constexpr int kOk = 200, kPartialContent = 206;

LoopbackServer::Request summarise(const httplib::Request& request) {
    const size_t mark = request.target.find('?');
    return {request.method,
            request.path,
            mark == std::string::npos ? "" : request.target.substr(mark + 1),
            request.get_header_value("Content-Type"),
            request.body,
            request.get_header_value("Range")};
}

// The subject is also the issuer, and the certificate is signed with its own key, so a client that
// checks the chain finds no authority behind it. The signature covers the other fields and
// therefore comes last.
std::unique_ptr<httplib::Server> selfSignedServer() {
    constexpr long kSecondsValid = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kSecondsValid);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

// The members are initialised in the order of their declaration, and some need earlier ones:
// `server` reads `secure`, `port` binds `server`, and `closed` comes from `closing`. Only the
// handler and `secure` are passed in.
struct LoopbackServer::State {
    /// Chunks of filler up to `length` bytes; false ends the body there, or short.
    bool sendEndlessly(size_t offset, httplib::DataSink& sink, long long length = kEndlessBodyStopsAfter) const {
        static const std::string chunk(kEndlessChunk, 'x');
        // A wait of zero seconds only asks whether the destructor has begun. From offset 0, chunks
        // of 64 KiB reach kEndlessBodyStopsAfter after 4096 writes and kLongChunkedBody after
        // 1600.
        const bool closing = closed.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (closing || offset >= size_t(length)) return false;
        return sink.write(chunk.data(), std::min(chunk.size(), size_t(length) - offset));
    }

    std::function<Reply(const Request&)> handler;
    bool secure;
    std::unique_ptr<httplib::Server> server = secure ? selfSignedServer() : std::make_unique<httplib::Server>();
    int port = server->bind_to_any_port(kHost);
    std::thread listener;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();
    std::mutex mutex;
    std::vector<Request> received;

    // The lock is held while the handler runs, which keeps it to one request at a time and the
    // record in the same order. A handler must not call received(), which takes the same mutex.
    // The lock is released before serve() waits, so a request that is never answered does not
    // block the others.
    Reply replyTo(const Request& request) {
        const std::lock_guard lock(mutex);
        received.push_back(request);
        return handler(request);
    }

    // The content providers run after this has returned, so those that need the reply capture a
    // copy of it. They may use `this` because the destructor joins the listener before the state
    // goes.
    void serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = replyTo(summarise(request));
        if (reply.fault == Fault::NeverAnswers) closed.wait();
        // The library sends only the part that a Range header asks for, but with the status that it is given.
        const bool ranged = !request.ranges.empty() && reply.status == kOk && reply.fault != Fault::IgnoresRange;
        response.status = ranged ? kPartialContent : reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.fault == Fault::None || reply.fault == Fault::NeverAnswers)
            return response.set_content(reply.body, kContentType);
        if (reply.fault == Fault::IgnoresRange) {
            // A body of no stated length is sent whole.
            return response.set_chunked_content_provider(kContentType, [reply](size_t, httplib::DataSink& sink) {
                sink.write(reply.body.data(), reply.body.size());
                sink.done();
                return true;
            });
        }
        if (reply.fault == Fault::EndlessAnnounced)
            return response.set_content_provider(
                kAnnouncedEndlessSize, kContentType,
                [this](size_t offset, size_t, httplib::DataSink& sink) { return sendEndlessly(offset, sink); });
        if (reply.fault == Fault::Endless)
            return response.set_chunked_content_provider(
                kContentType, [this](size_t offset, httplib::DataSink& sink) { return sendEndlessly(offset, sink); });
        if (reply.fault == Fault::LongChunked)
            return response.set_chunked_content_provider(kContentType, [this](size_t offset, httplib::DataSink& sink) {
                // At the full length the provider must call done(), which ends the chunked body
                // properly. Returning false, as sendEndlessly does there, would break it off
                // instead.
                if (offset < size_t(kLongChunkedBody)) return sendEndlessly(offset, sink, kLongChunkedBody);
                sink.done();
                return true;
            });
        if (reply.fault == Fault::Trickles) {
            // The deadline is set once for the reply, not for each byte. At a byte every half
            // second, about 240 bytes get through before it passes; a shorter body arrives whole.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(kTrickleStopsAfter);
            return response.set_content_provider(
                reply.body.size(), kContentType, [this, reply, giveUp](size_t offset, size_t, httplib::DataSink& sink) {
                    const bool closing = closed.wait_for(kTricklePause) == std::future_status::ready;
                    return !closing && std::chrono::steady_clock::now() < giveUp && sink.write(&reply.body[offset], 1);
                });
        }
        if (reply.fault == Fault::Throttled) {
            return response.set_content_provider(
                reply.body.size(), kContentType, [this, reply](size_t offset, size_t length, httplib::DataSink& sink) {
                    // A piece is 60,000 / 10 = 6000 bytes, sent after a pause of 100 ms. A body of
                    // 15,000 bytes goes out as 6000, 6000 and 3000. The pause is a wait on
                    // `closed`, so closing cuts it short.
                    constexpr size_t kPiece = kThrottledBytesPerSecond / kThrottledPiecesPerSecond;
                    const bool closing = closed.wait_for(kThrottlePause) == std::future_status::ready;
                    return !closing && sink.write(&reply.body[offset], std::min(kPiece, length));
                });
        }
        // CutShort and StallsHalfWay are left. Both announce the full size and send half of it, 5
        // bytes of 10; then false breaks the connection off, at once or when the server closes.
        response.set_content_provider(reply.body.size(), kContentType,
                                      [this, reply](size_t offset, size_t length, httplib::DataSink& sink) {
                                          sink.write(&reply.body[offset], length / 2);
                                          if (reply.fault == Fault::StallsHalfWay) closed.wait();
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler, Scheme scheme)
    : state_(std::make_unique<State>(std::move(handler), scheme == Scheme::Https)) {
    httplib::Server& server = *state_->server;
    const auto serve = std::bind_front(&State::serve, state_.get());
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the destructor.
    // The port is already bound, so url() holds before the thread runs. The constructor still
    // waits until the server is running, so that stop() has something to stop even if the
    // destructor follows at once.
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // This must come first: it wakes the replies that wait on `closed`, which would otherwise keep
    // the listener from finishing and the join from returning.
    state_->closing.set_value();
    state_->server->stop();
    state_->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return (state_->secure ? "https://" : "http://") + std::string(kHost) + ":" + std::to_string(state_->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::received() const {
    const std::lock_guard lock(state_->mutex);
    return state_->received;
}
