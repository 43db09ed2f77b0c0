// What the cross-promotion components share: which addresses they fetch, and where they keep what they fetched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/http.h"
#include "engine/render/picture.h"

namespace promo {

/// The most pixels on a side of a promoted picture that is decoded at all. The largest place that one is shown in is
/// the studio's promo, 1440 by 810 units, so a picture made for a screen of 1920 by 1080 is taken; the image library
/// holds 16 MB for it while it is decoded and scaled down.
constexpr int kLargestPictureSide = 2048;
/// The most of a promoted picture's file that is fetched: its largest pixels at four bytes each, with room to spare for
/// what a file carries besides. The file is read whole to be decoded, so this is held beside the pixels for a moment.
constexpr std::size_t kLargestPromotedPicture = std::size_t{20} << 20;
/// The most of a promoted video that is fetched; the largest that the studio sends is a few megabytes.
constexpr std::size_t kLargestPromotedVideo = std::size_t{64} << 20;
/// The most that the two cache folders hold together: a few of the studio's videos, and many pictures.
constexpr std::uintmax_t kCachesBound = std::uintmax_t{128} << 20;

/// A server or the SDK may send any address, but only the web's are fetched: another scheme could read a file.
bool isFetchable(std::string_view url);

enum class Media { Picture, Video };

/// A promoted file on its way into a file of its own in its cache folder, which goes with this unless it is kept. So
/// two downloads of one address at once do not write over each other, and nothing that did not arrive whole is kept.
class Download {
public:
    /// Of an address that is fetchable; `timeout` is for the whole exchange.
    Download(const std::string& url, Media media, std::optional<double> timeout);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    engine::Wait finished() const { return request_.finished(); }
    /// Whether it came back whole; a warning when it did not.
    bool arrived() const;
    /// Where it is, once it has arrived.
    const std::filesystem::path& file() const { return file_; }
    /// Moves it to its place in a cache, and keeps the caches within their bound. A full disk only costs a download
    /// later, so it is logged and no more: false, with a warning, when it cannot be moved.
    bool keepAs(const std::filesystem::path& place);

private:
    std::string url_;
    std::filesystem::path file_;
    engine::HttpRequest request_;
};

/// How long the cross-promotion's own downloads may take.
constexpr double kDownloadSeconds = 30;
/// None, with a warning, for an address that is not fetched.
std::unique_ptr<Download> download(const std::string& url, Media media,
                                   std::optional<double> timeout = kDownloadSeconds);

/// Empties the caches but for downloads on their way, for what needs the room more: the content's update. What went
/// is fetched again when it is next shown.
void giveWay();

/// A stable 32-bit hash of the address, as decimal text: the name of its cache file.
std::string cacheName(std::string_view url);

/// Below the persistent data folder.
std::filesystem::path imageCacheFolder();
std::filesystem::path videoCacheFolder();

/// Marks a cache file as just used, so that it is among the last to go; false when there is no such file.
bool useCacheFile(const std::filesystem::path& file);
/// The bytes of a cache file, which counts as using it; nothing for one larger than a promoted picture may be.
std::optional<std::string> readCacheFile(const std::filesystem::path& file);

/// The picture of a file's bytes, scaled down to fit `room`, in units, at a pixel to a unit as the game's own pictures
/// are; nothing for bytes that are not a PNG or JPEG, and nothing, with a warning, for a picture too large to decode,
/// which is found out from its header.
std::shared_ptr<const engine::Picture> pictureOf(std::string_view bytes, engine::Vec2 room);
/// The same of a download that has arrived.
std::shared_ptr<const engine::Picture> pictureOf(const Download& download, engine::Vec2 room);

}  // namespace promo
