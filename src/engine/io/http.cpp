#include "engine/io/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;
constexpr int kLongestNapMs = 100;
constexpr long kPartialContent = 206;
constexpr mode_t kFileMode = 0644;

std::string encode(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + urlEncoded(name) + "=" + urlEncoded(value);
    return body;
}

/// One exchange, which is under way for as long as this stands.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpCall& call, std::weak_ptr<std::optional<HttpAnswer>> answer)
        : multi_(multi), answer_(std::move(answer)), url_(call.url), sizeLimit_(call.sizeLimit), saveTo_(call.saveTo) {
        set(CURLOPT_URL, call.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, call.followRedirects ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Otherwise giving up on a request waits for its name look-up, and the game with it.
        set(CURLOPT_QUICK_EXIT, 1L);
        // A size that the server announces is refused before any of the body comes; `receive` counts the rest.
        set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(sizeLimit_));
        set(CURLOPT_WRITEFUNCTION, receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        if (call.form) set(CURLOPT_COPYPOSTFIELDS, encode(*call.form).c_str());
        // To curl, a time-out of 0 is none at all.
        set(CURLOPT_TIMEOUT_MS, std::max(1L, long(std::ceil(call.timeout.value_or(kLongestExchange) * 1000))));
        if (call.stallTimeout) patience_ = std::chrono::seconds(*call.stallTimeout);
        if (call.resume && saveTo_) resumePart();
        curl_multi_add_handle(multi_, easy_);
    }
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        // A request that is dropped while a body arrives leaves what it has for the next to resume.
        endDraft(resumable_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool wanted() const { return !answer_.expired(); }

    /// curl's own low-speed limit goes by an average, and so notices a stall after a good start seconds too late.
    void giveUpIfStalled() {
        const auto now = std::chrono::steady_clock::now();
        if (std::exchange(sizeSeen_, received_) != received_) lastProgress_ = now;
        if (wanted() && patience_ && now - lastProgress_ > *patience_) finish(CURLE_OPERATION_TIMEDOUT);
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        HttpAnswer& answer = std::exchange(answer_, {}).lock()->emplace();
        // A body that went well goes to its file now; failing that is a failure to write it.
        if (saveTo_ && !tooLarge_ && writeError_.empty() && result == CURLE_OK && status / 100 == 2) keepDraft();
        if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
            answer.error = fmt::format("the answer is larger than {} bytes", sizeLimit_);
            logWarning("{}: {}, and is refused", url_, answer.error);
        } else if (!writeError_.empty()) {
            answer.error = writeError_;
            answer.outOfRoom = outOfRoom_;
        } else if (result != CURLE_OK) {
            answer.error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            answer.error = fmt::format("HTTP status {}", status);
        } else {
            answer.body = std::move(body_);
        }
        // What failed on the way, for time or a connection, can be resumed; what the server or the cap refused cannot.
        const bool refused = tooLarge_ || result == CURLE_FILESIZE_EXCEEDED || !writeError_.empty() ||
                             (status != 0 && status / 100 != 2);
        endDraft(resumable_ && !refused);
        body_.clear();
    }

private:
    static size_t receive(char* bytes, size_t, size_t count, void* transfer) {
        return static_cast<Transfer*>(transfer)->take(std::string_view(bytes, count)) ? count : 0;
    }

    /// False stops the transfer.
    bool take(std::string_view bytes) {
        if (saveTo_ && !draft_ && !openDraft()) return false;
        if (bytes.size() > sizeLimit_ - received_) {
            tooLarge_ = true;
            return false;
        }
        received_ += bytes.size();
        if (!saveTo_) {
            body_ += bytes;
            return true;
        }
        bytes.remove_prefix(std::min(bytes.size(), std::exchange(overlap_, 0)));
        return std::fwrite(bytes.data(), 1, bytes.size(), draft_) == bytes.size() || failToWrite();
    }

    std::filesystem::path draftName() const { return partOf(*saveTo_); }

    /// Asks for what an earlier request's part lacks, from its last byte on: a server that has no more than the part
    /// then still sends a byte in place of refusing the range. A part as large as the cap is of no body within it.
    void resumePart() {
        resumable_ = true;
        std::error_code failure;
        const std::uintmax_t size = std::filesystem::file_size(draftName(), failure);
        if (failure || size == 0 || size >= sizeLimit_) return;
        resumedAt_ = size - 1;
        set(CURLOPT_RANGE, fmt::format("{}-", resumedAt_).c_str());
    }

    bool failToWrite(std::error_code error = {errno, std::generic_category()}) {
        writeError_ = fmt::format("{}: cannot write the file ({})", saveTo_->string(), error.message());
        // A file that may grow no larger on this machine is as good as a full disk.
        outOfRoom_ =
            error == std::errc::no_space_on_device || error.value() == EDQUOT || error == std::errc::file_too_large;
        return false;
    }

    bool openDraft() {
        std::error_code failure;
        if (saveTo_->has_parent_path()) std::filesystem::create_directories(saveTo_->parent_path(), failure);
        if (failure) return failToWrite(failure);
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Only the rest of the body is added to the part; a whole body, or anything else, replaces it.
        const bool rest = resumedAt_ > 0 && status == kPartialContent;
        received_ = rest ? resumedAt_ : 0;
        overlap_ = rest ? 1 : 0;
        // Never through a link: the part is the game's own file, and what a link leads to is not.
        const int file = open(draftName().c_str(),
                              O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (rest ? O_APPEND : O_TRUNC), kFileMode);
        draft_ = file < 0 ? nullptr : fdopen(file, rest ? "ab" : "wb");
        if (!draft_ && file >= 0) close(file);
        return draft_ || failToWrite();
    }

    /// Moves a whole body to its place; false when it cannot.
    bool keepDraft() {
        if (!draft_ && !openDraft()) return false;  // The body is empty.
        const bool written = std::fflush(draft_) == 0 && fsync(fileno(draft_)) == 0;
        if (std::fclose(std::exchange(draft_, nullptr)) != 0 || !written) return failToWrite();
        std::error_code failure;
        std::filesystem::rename(draftName(), *saveTo_, failure);
        return !failure || failToWrite(failure);
    }

    /// Leaves what was written of a body that is not whole for the next request to resume, or else throws it away
    /// with the part that it was to add to.
    void endDraft(bool keep) {
        if (draft_) std::fclose(std::exchange(draft_, nullptr));
        if (keep || !saveTo_) return;
        std::error_code ignored;
        std::filesystem::remove(draftName(), ignored);
    }

    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(easy_, option, value);
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    std::weak_ptr<std::optional<HttpAnswer>> answer_;
    std::string url_;
    std::size_t sizeLimit_;
    std::optional<std::filesystem::path> saveTo_;
    std::string body_;
    std::FILE* draft_ = nullptr;
    std::size_t received_ = 0;
    bool tooLarge_ = false;
    std::string writeError_;
    bool outOfRoom_ = false;
    /// Whether what arrives may be left for the next request, where in the body this one asked to begin, and how much
    /// of what arrives the part holds already.
    bool resumable_ = false;
    std::size_t resumedAt_ = 0, overlap_ = 0;
    std::optional<std::chrono::seconds> patience_;
    std::chrono::steady_clock::time_point lastProgress_ = std::chrono::steady_clock::now();
    size_t sizeSeen_ = 0;
};

}  // namespace

std::filesystem::path partOf(const std::filesystem::path& saveTo) { return saveTo.string() + ".part"; }

std::string urlEncoded(std::string_view text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.data(), int(text.size())),
                                                              curl_free);
    return escaped.get();
}

class Http::Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~Transfers() {
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    bool idle() const { return running_.empty(); }
    void start(const Order& order) { running_.emplace_back(multi_, order.call, order.answer); }
    void napUntilNews() { curl_multi_poll(multi_, nullptr, 0, kLongestNapMs, nullptr); }

    void advance() {
        dropUnwanted();
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* ended = curl_multi_info_read(multi_, &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(ended->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<Transfer*>(transfer)->finish(ended->data.result);
        }
        for (Transfer& transfer : running_) transfer.giveUpIfStalled();
        dropUnwanted();
    }

private:
    void dropUnwanted() {
        running_.remove_if([](const Transfer& transfer) { return !transfer.wanted(); });
    }

    CURLM* multi_;
    std::list<Transfer> running_;
};

HttpRequest::HttpRequest(HttpCall call) : answer_(std::make_shared<std::optional<HttpAnswer>>()) {
    Http::get().unsent_.push_back({std::move(call), answer_});
}

Wait HttpRequest::finished() const {
    return Wait([this] { return done(); });
}

Http::Http() = default;
Http::~Http() = default;

void Http::send(const Order& order) {
    const auto answer = order.answer.lock();
    if (!answer) return;
    if (!Device::get().networkReachable) {
        *answer = HttpAnswer{.error = "The network is unreachable"};
    } else if (answerInProcess) {
        *answer = answerInProcess(order.call);
    }
    if (*answer) return;
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    transfers_->start(order);
}

void Http::poll() {
    for (const Order& order : std::exchange(unsent_, {})) send(order);
    if (transfers_) transfers_->advance();
}

bool Http::waitUntilIdle() {
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::duration<double>(2 * kLongestExchange);
    for (poll(); transfers_ && !transfers_->idle(); poll()) {
        if (std::chrono::steady_clock::now() >= giveUpAt) return false;
        transfers_->napUntilNews();
    }
    return true;
}

}  // namespace engine
