#include "engine/render/image_file.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kOpaque = 255;

}  // namespace

std::optional<Bitmap> decodeImage(std::string_view bytes) {
    // Once, before pictures are decoded side by side.
    [[maybe_unused]] static const int kLoaders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Surface image(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE), SDL_FreeSurface);
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32)
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image) return std::nullopt;

    Bitmap bitmap({image->w, image->h});
    std::uint8_t* to = bitmap.pixels.data();
    for (int y = 0; y < image->h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(image->pixels) + size_t(y) * image->pitch;
        for (int x = 0; x < image->w; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = (from[channel] * from[3] + kOpaque / 2) / kOpaque;
            to[3] = from[3];
        }
    }
    return bitmap;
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
