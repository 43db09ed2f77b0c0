#include "native/promo/promo_files.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/render/image_file.h"

namespace promo {
using namespace engine;
namespace fs = std::filesystem;
namespace {

/// The downloads of a run.
struct Downloads : Service<Downloads> {
    int made = 0;
};

fs::path newDownloadFile(Media media) {
    const fs::path folder = media == Media::Picture ? imageCacheFolder() : videoCacheFolder();
    return folder / fmt::format("{}.download", ++Downloads::get().made);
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
                .saveTo = file_}) {}

Download::~Download() {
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
    return true;
}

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

std::optional<std::string> readCacheFile(const fs::path& file) {
    // Whatever else lies there is not held whole.
    std::error_code failure;
    if (fs::file_size(file, failure) > kLargestPromotedPicture || failure) return std::nullopt;
    return readFile(file);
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
