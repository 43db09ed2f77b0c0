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

/// The most of a promoted picture or video that is fetched; the largest that the studio sends is a few megabytes.
constexpr std::size_t kLargestPromotedFile = std::size_t{64} << 20;

/// A server or the SDK may send any address, but only the web's are fetched: another scheme could read a file.
bool isFetchable(std::string_view url);
/// A download of a promoted file; none, with a warning, for an address that is not fetched.
std::unique_ptr<engine::HttpRequest> download(const std::string& url);
/// Whether a download came back whole; a warning when it did not.
bool arrived(const engine::HttpRequest& request, std::string_view url);

/// A stable 32-bit hash of the address, as decimal text: the name of its cache file.
std::string cacheName(std::string_view url);

/// Below the persistent data folder.
std::filesystem::path imageCacheFolder();
std::filesystem::path videoCacheFolder();

/// Writes a cache file wholly or not at all. A full disk only costs a download later, so it is logged and no more.
bool saveCacheFile(const std::filesystem::path& file, std::string_view bytes);

/// The picture of a file's bytes, at its own size in units; nothing for bytes that are not a PNG or JPEG, and nothing,
/// with a warning, for a picture too large to hold, which is found out before it is decoded.
std::shared_ptr<const engine::Picture> pictureOf(std::string_view bytes);

}  // namespace promo
