#include "engine/render/image_file.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kOpaque = 255;

enum class Format { Png, Jpeg };

/// Which of the two formats the bytes are, by their signature. Reading the size and decoding both go by this one rule,
/// so that no bytes are decoded as another format than the one whose header was read.
std::optional<Format> formatOf(std::string_view bytes) {
    constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n", kJpeg = "\xFF\xD8";
    if (bytes.starts_with(kPng)) return Format::Png;
    if (bytes.starts_with(kJpeg)) return Format::Jpeg;
    return std::nullopt;
}

/// The loader of that format alone: the library's general one would go on to try every other format that it knows on
/// bytes that are not a sound PNG or JPEG, SVG among them, at whatever size they claim.
Surface load(std::string_view bytes, Format format) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(bytes.data(), int(bytes.size())),
                                                                    SDL_RWclose);
    if (!source) return {nullptr, SDL_FreeSurface};
    return {format == Format::Png ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()), SDL_FreeSurface};
}

/// Row `y` as RGBA32: the picture's own, or, for RGB24, its pixels spread into `scratch`. So a JPEG needs no second
/// copy.
const std::uint8_t* rowOf(const SDL_Surface& image, int y, std::vector<std::uint8_t>& scratch) {
    const auto* row = static_cast<const std::uint8_t*>(image.pixels) + size_t(y) * image.pitch;
    if (image.format->format == SDL_PIXELFORMAT_RGBA32) return row;
    scratch.resize(size_t(image.w) * 4);
    for (int x = 0; x < image.w; ++x) {
        std::copy_n(row + size_t(x) * 3, 3, &scratch[size_t(x) * 4]);
        scratch[size_t(x) * 4 + 3] = kOpaque;
    }
    return scratch.data();
}

Bitmap premultiplied(const SDL_Surface& image) {
    Bitmap bitmap({image.w, image.h});
    std::vector<std::uint8_t> scratch;
    std::uint8_t* to = bitmap.pixels.data();
    for (int y = 0; y < image.h; ++y) {
        const std::uint8_t* from = rowOf(image, y, scratch);
        for (int x = 0; x < image.w; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = (from[channel] * from[3] + kOpaque / 2) / kOpaque;
            to[3] = from[3];
        }
    }
    return bitmap;
}

/// Each pixel of `size` is the average of the box of the picture's pixels that falls on it, their colours weighed by
/// their opacity, as premultiplied. The picture is read a row at a time, so that only the rows of one box are summed.
Bitmap scaledDown(const SDL_Surface& image, PixelSize size) {
    Bitmap bitmap(size);
    std::vector<int> columnOf(size_t(image.w));
    std::vector<std::uint64_t> widths(size_t(size.x)), sums(size_t(size.x) * 4);
    for (int x = 0; x < image.w; ++x) ++widths[columnOf[x] = int(std::int64_t(x) * size.x / image.w)];
    std::vector<std::uint8_t> scratch;
    int rows = 0;
    for (int y = 0; y < image.h; ++y) {
        const std::uint8_t* from = rowOf(image, y, scratch);
        for (int x = 0; x < image.w; ++x, from += 4) {
            std::uint64_t* sum = &sums[size_t(columnOf[x]) * 4];
            for (int channel = 0; channel < 3; ++channel) sum[channel] += std::uint64_t{from[channel]} * from[3];
            sum[3] += from[3];
        }
        ++rows;
        // Until the last row that falls on this one.
        const int row = int(std::int64_t(y) * size.y / image.h);
        if (y + 1 < image.h && std::int64_t(y + 1) * size.y / image.h == row) continue;

        std::uint8_t* to = bitmap.at(0, row);
        for (int x = 0; x < size.x; ++x, to += 4) {
            const std::uint64_t count = widths[x] * std::uint64_t(rows);
            const std::uint64_t* sum = &sums[size_t(x) * 4];
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = std::uint8_t((sum[channel] + count * kOpaque / 2) / (count * kOpaque));
            to[3] = std::uint8_t((sum[3] + count / 2) / count);
        }
        std::ranges::fill(sums, 0);
        rows = 0;
    }
    return bitmap;
}

/// As large as fits into `within` in proportion, and never larger than it is.
PixelSize fitted(PixelSize size, PixelSize within) {
    const double scale = std::min({1.0, double(within.x) / size.x, double(within.y) / size.y});
    return glm::max(PixelSize(glm::round(glm::dvec2(size) * scale)), PixelSize(1));
}

}  // namespace

std::optional<Bitmap> decodeImage(std::string_view bytes, std::optional<PixelSize> within) {
    // Once, before pictures are decoded side by side.
    [[maybe_unused]] static const int kLoaders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const std::optional<Format> format = formatOf(bytes);
    if (!format) return std::nullopt;
    Surface image = load(bytes, *format);
    // Rows of other formats, such as a palette's, are not read as they are.
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32 && image->format->format != SDL_PIXELFORMAT_RGB24)
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image) return std::nullopt;

    const PixelSize size(image->w, image->h);
    if (within && fitted(size, *within) != size) return scaledDown(*image, fitted(size, *within));
    return premultiplied(*image);
}

namespace {

/// The big-endian number of `count` bytes at `at`.
int bigEndian(std::string_view bytes, size_t at, size_t count) {
    int value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The width and height of the frame that a JPEG's start-of-frame segment describes.
std::optional<PixelSize> jpegSize(std::string_view bytes) {
    constexpr unsigned char kMarker = 0xFF, kFirstFrame = 0xC0, kLastFrame = 0xCF;
    constexpr unsigned char kNotFrames[] = {0xC4, 0xC8, 0xCC};
    for (size_t at = 2; at + 4 <= bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != kMarker) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == kMarker) {  // Padding before a marker.
            ++at;
            continue;
        }
        const int length = bigEndian(bytes, at + 2, 2);
        const bool frame = marker >= kFirstFrame && marker <= kLastFrame &&
                           std::find(std::begin(kNotFrames), std::end(kNotFrames), marker) == std::end(kNotFrames);
        // Precision, then height and width.
        if (frame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return PixelSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        at += 2 + size_t(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> pictureSize(std::string_view bytes) {
    // The first chunk is the header: its length and name, then the width and the height.
    constexpr size_t kPngWidth = 16, kPngHeaderEnd = 24;
    const std::optional<Format> format = formatOf(bytes);
    if (format == Format::Png && bytes.size() >= kPngHeaderEnd && bytes.substr(12, 4) == "IHDR")
        return PixelSize(bigEndian(bytes, kPngWidth, 4), bigEndian(bytes, kPngWidth + 4, 4));
    if (format == Format::Jpeg) return jpegSize(bytes);
    return std::nullopt;
}

void endDecodingThread() { SDL_TLSCleanup(); }

namespace {

/// Writes the pixels, with their opacity taken out again, by one of SDL_image's savers.
template <class Saver>
std::string encode(const Bitmap& bitmap, const char* format, Saver save) {
    std::vector<std::uint8_t> plain = bitmap.pixels;
    for (size_t i = 0; i < plain.size(); i += 4) {
        const int opacity = plain[i + 3];
        if (opacity == 0 || opacity == kOpaque) continue;
        for (size_t at = i; at < i + 3; ++at) plain[at] = std::min(plain[at] * kOpaque / opacity, kOpaque);
    }
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), bitmap.size.x, bitmap.size.y, 32,
                                                           bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.seek = [](SDL_RWops*, Sint64, int) { return Sint64{0}; };
    sink.write = [](SDL_RWops* self, const void* from, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(from), size * count);
        return count;
    };
    if (!image || save(image.get(), &sink) != 0)
        throw std::runtime_error(fmt::format("cannot make a {}: {}", format, SDL_GetError()));
    return bytes;
}

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
    return encode(bitmap, "PNG",
                  [](SDL_Surface* image, SDL_RWops* sink) { return IMG_SavePNG_RW(image, sink, SDL_FALSE); });
}

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
    return encode(bitmap, "JPEG", [quality](SDL_Surface* image, SDL_RWops* sink) {
        return IMG_SaveJPG_RW(image, sink, SDL_FALSE, quality);
    });
}

}  // namespace engine
