#include "native/promo/promo_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/render/image_file.h"
#include "native/android_manager.h"
#include "native/areas/xyx_manager.h"

namespace promo {
using namespace engine;
namespace fs = std::filesystem;
namespace {

/// The downloads of a run, which the bound of the caches passes over.
struct Downloads : Service<Downloads> {
    int made = 0;
    std::set<fs::path> onTheirWay;
};

fs::path newDownloadFile(Media media) {
    const fs::path folder = media == Media::Picture ? imageCacheFolder() : videoCacheFolder();
    return folder / fmt::format("{}.download", ++Downloads::get().made);
}

/// Whether a file is a download's, or the draft that it is written to.
bool onItsWay(const fs::path& file) {
    return std::ranges::any_of(Downloads::get().onTheirWay,
                               [&](const fs::path& download) { return file.string().starts_with(download.string()); });
}

/// The cache names of what the SDK promotes now: its icons, and the pictures and videos of its push lists.
std::set<std::string> promotedNow() {
    std::set<std::string> names;
    for (int index = 0; index < AndroidManager::GetIconCount(); ++index)
        names.insert(cacheName(AndroidManager::GetIconURL(index)));
    if (const auto promotion = Zr::XyxManager::Instance()) {
        for (const std::string& url : promotion->AllIcons()) names.insert(cacheName(url));
    }
    return names;
}

/// Removes files from the two caches until they hold no more than `bound` together: those that the SDK does not
/// promote now before those that it does, and of each the least recently used first. Files on their way stay.
void keepCachesWithin(std::uintmax_t bound) {
    struct Cached {
        fs::path file;
        std::uintmax_t size;
        bool promoted;
        fs::file_time_type used;
    };
    std::vector<Cached> cached;
    std::uintmax_t total = 0;
    const std::set<std::string> promoted = promotedNow();
    for (const fs::path& folder : {imageCacheFolder(), videoCacheFolder()}) {
        // A file that goes while it is looked at is passed over.
        std::error_code failure;
        for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
            std::error_code gone;
            const std::uintmax_t size = entry->is_regular_file(gone) ? entry->file_size(gone) : 0;
            if (gone || size == 0) continue;
            const fs::file_time_type used = entry->last_write_time(gone);
            if (gone) continue;
            const std::string name = entry->path().filename().string();
            cached.push_back({entry->path(), size, promoted.contains(name.substr(0, name.find('.'))), used});
            total += size;
        }
    }
    if (total <= bound) return;
    std::ranges::sort(cached, {}, [](const Cached& each) { return std::pair(each.promoted, each.used); });
    for (const Cached& each : cached) {
        if (total <= bound) break;
        std::error_code failure;
        if (onItsWay(each.file) || !fs::remove(each.file, failure)) continue;
        total -= each.size;
    }
}

}  // namespace

bool isFetchable(std::string_view url) {
    constexpr std::string_view kSchemes[] = {"http://", "https://"};
    const std::string lower = toLower(url);
    const auto leads = [&](std::string_view scheme) {
        return lower.starts_with(scheme) && lower.size() > scheme.size();
    };
    return std::ranges::any_of(kSchemes, leads) &&
           std::ranges::none_of(url, [](unsigned char each) { return each <= ' '; });
}

Download::Download(const std::string& url, Media media, std::optional<double> timeout)
    : url_(url),
      file_(newDownloadFile(media)),
      request_({.url = url,
                .timeout = timeout,
                .sizeLimit = media == Media::Picture ? kLargestPromotedPicture : kLargestPromotedVideo,
                .saveTo = file_}) {
    Downloads::get().onTheirWay.insert(file_);
}

Download::~Download() {
    if (Downloads* downloads = Downloads::existing()) downloads->onTheirWay.erase(file_);
    std::error_code ignored;
    fs::remove(file_, ignored);
}

bool Download::arrived() const {
    if (!request_.ok()) logWarning("download error  =>   {}", url_);
    return request_.ok();
}

bool Download::keepAs(const fs::path& place) {
    std::error_code failure;
    fs::rename(file_, place, failure);
    if (failure) {
        logWarning("{}: cannot write the file ({})", place.string(), failure.message());
        return false;
    }
    keepCachesWithin(kCachesBound);
    return true;
}

void giveWay() { keepCachesWithin(0); }

std::unique_ptr<Download> download(const std::string& url, Media media, std::optional<double> timeout) {
    if (isFetchable(url)) return std::make_unique<Download>(url, media, timeout);
    logWarning("download error  =>   {}", url);
    return nullptr;
}

/// FNV-1a.
std::string cacheName(std::string_view url) {
    constexpr std::uint32_t kOffset = 2166136261u, kPrime = 16777619u;
    std::uint32_t hash = kOffset;
    for (const unsigned char each : url) hash = (hash ^ each) * kPrime;
    return std::to_string(hash);
}

fs::path imageCacheFolder() { return Device::get().dataFolder / "ImageCache"; }

fs::path videoCacheFolder() { return Device::get().dataFolder / "VideoCache"; }

bool useCacheFile(const fs::path& file) {
    std::error_code failure;
    fs::last_write_time(file, fs::file_time_type::clock::now(), failure);
    return !failure;
}

std::optional<std::string> readCacheFile(const fs::path& file) {
    // Whatever else lies there is not held whole.
    std::error_code failure;
    if (fs::file_size(file, failure) > kLargestPromotedPicture || failure) return std::nullopt;
    return useCacheFile(file) ? readFile(file) : std::nullopt;
}

std::shared_ptr<const Picture> pictureOf(std::string_view bytes, Vec2 room) {
    // What the header claims is checked before anything is decoded: a small file can claim a huge picture.
    const std::optional<PixelSize> claimed = pictureSize(bytes);
    if (!claimed) return nullptr;
    if (claimed->x > kLargestPictureSide || claimed->y > kLargestPictureSide) {
        logWarning("A picture of {}x{} pixels is larger than {} on a side, and is refused", claimed->x, claimed->y,
                   kLargestPictureSide);
        return nullptr;
    }
    auto bitmap = decodeImage(bytes, glm::max(PixelSize(glm::ceil(room)), PixelSize(1)));
    if (!bitmap || bitmap->size.x <= 0 || bitmap->size.y <= 0) return nullptr;
    const Vec2 size(bitmap->size.x, bitmap->size.y);
    return std::make_shared<Picture>(std::make_shared<Texture>(*std::move(bitmap)), size);
}

std::shared_ptr<const Picture> pictureOf(const Download& download, Vec2 room) {
    return pictureOf(readFile(download.file()).value_or(""), room);
}

}  // namespace promo
