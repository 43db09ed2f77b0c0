#include "native/promo/promo_files.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/render/image_file.h"

namespace promo {
using namespace engine;
namespace {

/// Every GPU that the game runs on takes textures of this size, and a promoted picture is never shown larger than the
/// screen. A 4096 by 4096 picture decodes to 64 MB.
constexpr int kLargestPictureSide = 4096;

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

std::unique_ptr<HttpRequest> download(const std::string& url) {
    constexpr double kDownloadSeconds = 30;
    if (isFetchable(url))
        return std::make_unique<HttpRequest>(
            HttpCall{.url = url, .timeout = kDownloadSeconds, .sizeLimit = kLargestPromotedFile});
    logWarning("download error  =>   {}", url);
    return nullptr;
}

bool arrived(const HttpRequest& request, std::string_view url) {
    if (!request.ok()) logWarning("download error  =>   {}", url);
    return request.ok();
}

/// FNV-1a.
std::string cacheName(std::string_view url) {
    constexpr std::uint32_t kOffset = 2166136261u, kPrime = 16777619u;
    std::uint32_t hash = kOffset;
    for (const unsigned char each : url) hash = (hash ^ each) * kPrime;
    return std::to_string(hash);
}

std::filesystem::path imageCacheFolder() { return Device::get().dataFolder / "ImageCache"; }

std::filesystem::path videoCacheFolder() { return Device::get().dataFolder / "VideoCache"; }

bool saveCacheFile(const std::filesystem::path& file, std::string_view bytes) {
    try {
        writeFile(file, bytes);
        return true;
    } catch (const std::filesystem::filesystem_error& failure) {
        logWarning("{}: cannot write the file ({})", file.string(), failure.code().message());
        return false;
    }
}

std::shared_ptr<const Picture> pictureOf(std::string_view bytes) {
    // What the header claims is checked before anything is decoded: a small file can claim a huge picture.
    const std::optional<PixelSize> claimed = pictureSize(bytes);
    if (!claimed) return nullptr;
    if (claimed->x > kLargestPictureSide || claimed->y > kLargestPictureSide) {
        logWarning("A picture of {}x{} pixels is larger than {} on a side, and is refused", claimed->x, claimed->y,
                   kLargestPictureSide);
        return nullptr;
    }
    auto bitmap = decodeImage(bytes);
    if (!bitmap || bitmap->size.x <= 0 || bitmap->size.y <= 0) return nullptr;
    const Vec2 size(bitmap->size.x, bitmap->size.y);
    return std::make_shared<Picture>(std::make_shared<Texture>(*std::move(bitmap)), size);
}

}  // namespace promo
