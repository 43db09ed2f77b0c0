#include "app/checks/check_assets.h"

#include <fmt/core.h>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/core/errors.h"
#include "engine/io/bundle.h"
#include "engine/io/files.h"
#include "engine/render/image_file.h"
#include "engine/render/picture.h"

namespace app {
using namespace engine;
namespace {

constexpr std::string_view kMeasures = ".picture";
/// As many as the renderer decodes a frame's new pictures on.
constexpr size_t kDecoders = 4;
/// What decoding a picture holds for each of its pixels: the image library's copy and the premultiplied one.
constexpr long kBytesPerDecodedPixel = 8;
/// What the pictures that are decoded at once may hold together: as much as the largest that a picture may be, with its
/// file. That lets the release's pictures decode side by side, and, as a picture may have no more pixels than the
/// widest screen, keeps the check of a set at every cap to about half of what it may hold; the pictures are checked
/// before the tables and layouts are held, so that the two do not add up.
constexpr long kDecodingBudget = long(kLargestBundleEntry) + kMostPicturePixels * kBytesPerDecodedPixel;

/// Decodes pictures as the renderer does, on several threads, and lets each go once it is decoded. It holds back a
/// picture until the others in hand leave room for it, so that the check needs little more memory than the largest.
class Decoders {
public:
    /// A thread that the machine does not let start ends the check with what the machine said, and the threads that
    /// did start end with it, rather than wait for work that will not come.
    Decoders() {
        try {
            for (size_t i = 0; i < kDecoders; ++i) threads_.emplace_back([this] { work(); });
        } catch (const std::system_error& failure) {
            close();
            throw std::runtime_error(fmt::format("a decoder's thread could not be started ({})", failure.what()));
        }
    }

    ~Decoders() { close(); }

    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;

    void add(std::string name, std::shared_ptr<const Texture> texture) {
        const PixelSize size = pictureSize(texture->encoded()).value_or(PixelSize(0));
        const long cost = long(texture->encoded().size()) + long(size.x) * size.y * kBytesPerDecodedPixel;
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return held_ == 0 || held_ + cost <= kDecodingBudget; });
        held_ += cost;
        waiting_.push_back({added_++, std::move(name), std::move(texture), cost});
        wake_.notify_one();
    }

    /// Once all have been added: refuses the first of them, in the order added, that did not decode.
    void finish() {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return held_ == 0; });
        if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
        if (failure_) throw ContentError(std::exchange(failure_, std::nullopt)->second);
    }

private:
    void close() {
        {
            const std::scoped_lock lock(mutex_);
            closed_ = true;
        }
        wake_.notify_all();
    }

    struct Job {
        size_t order;
        std::string name;
        std::shared_ptr<const Texture> texture;
        long cost;
    };

    void work() {
        for (std::unique_lock lock(mutex_);;) {
            wake_.wait(lock, [&] { return closed_ || !waiting_.empty(); });
            if (closed_) break;
            Job job = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            bool decoded = false;
            std::exception_ptr thrown;
            try {
                decoded = decodeImage(job.texture->encoded()).has_value();
            } catch (...) {
                thrown = std::current_exception();
            }
            job.texture.reset();
            lock.lock();
            // Such as running out of memory, which is no fault of the picture's.
            if (thrown && !thrown_) thrown_ = thrown;
            if (!thrown && !decoded && (!failure_ || failure_->first > job.order))
                failure_.emplace(job.order, fmt::format("{} does not decode", job.name));
            held_ -= job.cost;
            room_.notify_all();
        }
        endDecodingThread();
    }

    std::mutex mutex_;
    std::condition_variable wake_, room_;
    std::deque<Job> waiting_;
    size_t added_ = 0;
    long held_ = 0;
    bool closed_ = false;
    std::optional<std::pair<size_t, std::string>> failure_;
    std::exception_ptr thrown_;
    /// Last, so that the threads end before what they use goes.
    std::vector<std::jthread> threads_;
};

bool isPictureOf(const Bundle& bundle, const std::string& name) {
    return (name.ends_with(".png") || name.ends_with(".jpg")) &&
           bundle.has(name.substr(0, name.rfind('.')) + std::string(kMeasures));
}

/// The pictures last, so that a bundle's faults are found in one order whatever the threads do.
void checkBundle(const std::filesystem::path& file, Decoders& decoders) {
    Bundle bundle(file);
    std::vector<std::string> pictures;
    for (const std::string& name : bundle.names()) {
        if (name.ends_with(".mp3")) {
            decodeInFull(bundle, AudioClip(bundle, name));
        } else if (name.ends_with(kMeasures)) {
            pictures.push_back(name.substr(0, name.size() - kMeasures.size()));
        } else if (!isPictureOf(bundle, name)) {
            bundle.read(name);
        }
    }
    try {
        for (const std::string& name : pictures) {
            decoders.add(fmt::format("{}: the picture \"{}\"", file.string(), name), Picture(bundle, name).texture);
        }
    } catch (const ContentError&) {
        // A picture added before the one refused comes first.
        decoders.finish();
        throw;
    }
    decoders.finish();
}

}  // namespace

void checkAssets(const std::filesystem::path& packed) { checkAssets(filesIn(packed, ".bundle")); }

void checkAssets(const std::vector<std::filesystem::path>& bundles) {
    Decoders decoders;
    for (const auto& file : bundles) checkBundle(file, decoders);
}

}  // namespace app
