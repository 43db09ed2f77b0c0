#include "engine/render/gl/textures.h"

#include <algorithm>
#include <atomic>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

#include "engine/core/errors.h"
#include "engine/render/gl/target.h"
#include "engine/render/image_file.h"

namespace engine {

GpuTexture::~GpuTexture() {
    if (id && !context.expired()) glDeleteTextures(1, &id);
}

namespace gl {
namespace {

constexpr std::uint8_t kFull = 255;
/// Threads that decode pictures side by side.
constexpr size_t kDecoders = 4;
constexpr int kLargeBlock = 1 << 20;

Bitmap whitePixel() {
    Bitmap bitmap({1, 1});
    std::ranges::fill(bitmap.pixels, kFull);
    return bitmap;
}

bool isOpaque(const Bitmap& bitmap) {
    for (size_t i = 3; i < bitmap.pixels.size(); i += 4) {
        if (bitmap.pixels[i] != kFull) return false;
    }
    return true;
}

PixelSize halved(PixelSize size) { return glm::max(size / 2, PixelSize(1, 1)); }

size_t bytesOf(PixelSize size, int channels = 4) { return size_t(size.x) * size_t(size.y) * size_t(channels); }

GLenum formatOf(const Bitmap& bitmap) { return bitmap.channels == 1 ? GL_RED : GL_RGBA; }

/// With its mipmaps, if it has them.
size_t bytesOf(const GpuTexture& gpu) {
    const size_t base = bytesOf(gpu.size);
    return gpu.mipmapsFresh ? base + base / 3 : base;
}

/// Each pixel of the next smaller level is the mean of four. An odd last row or column is left out.
void halve(const std::uint8_t* from, PixelSize size, int channels, std::uint8_t* into) {
    const PixelSize smaller = halved(size);
    const auto pixel = [&](int x, int y) {
        return from + (size_t(std::min(y, size.y - 1)) * size.x + std::min(x, size.x - 1)) * channels;
    };
    for (int y = 0; y < smaller.y; ++y) {
        for (int x = 0; x < smaller.x; ++x) {
            const std::uint8_t* corners[] = {pixel(2 * x, 2 * y), pixel(2 * x + 1, 2 * y), pixel(2 * x, 2 * y + 1),
                                             pixel(2 * x + 1, 2 * y + 1)};
            for (int channel = 0; channel < channels; ++channel, ++into) {
                const int sum = corners[0][channel] + corners[1][channel] + corners[2][channel] + corners[3][channel];
                *into = std::uint8_t((sum + 2) / 4);
            }
        }
    }
}

/// The smaller levels of the bound texture, made in `scratch`, which is kept from one to the next. Made here rather
/// than by the GPU: a software GPU builds a program for each new size and takes far longer.
void sendMipmaps(const Bitmap& largest, std::vector<std::uint8_t>& scratch) {
    const int channels = largest.channels;
    size_t bytes = 0;
    for (PixelSize size = largest.size; size != PixelSize(1, 1);) bytes += bytesOf(size = halved(size), channels);
    scratch.resize(bytes);

    const std::uint8_t* from = largest.pixels.data();
    std::uint8_t* into = scratch.data();
    GLint level = 0;
    for (PixelSize size = largest.size; size != PixelSize(1, 1); size = halved(size)) {
        const PixelSize smaller = halved(size);
        halve(from, size, channels, into);
        glTexImage2D(GL_TEXTURE_2D, ++level, channels == 1 ? GL_R8 : GL_RGBA8, smaller.x, smaller.y, 0,
                     formatOf(largest), GL_UNSIGNED_BYTE, into);
        from = into;
        into += bytesOf(smaller, channels);
    }
    // Sent on at once: a software GPU would otherwise hold on to more memory for the frame, and keep it.
    glFlush();
}

/// Decoded pictures are large, brief and made on several threads. The C library would otherwise raise its threshold
/// for handing out memory straight from the system to the largest picture yet, and each thread's heap would keep
/// about that much for reuse long after.
void fixLargeBlockThreshold() {
#ifdef __GLIBC__
    static const int kSet = mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    (void)kSet;
#endif
}

GLint minification(Filter filter) {
    if (filter == Filter::Plain) return GL_LINEAR;
    return filter == Filter::NearestMipmap ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

}  // namespace

Textures::Textures() : white_(whitePixel()) {
    fixLargeBlockThreshold();
    // A grey bitmap's rows need not fill whole words.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

bool Textures::missing(const Texture& texture) {
    return !texture.gpu || texture.gpu->context.expired() || !texture.gpu->id;
}

void Textures::beginFrame(const std::vector<const Texture*>& pictures) {
    decodedNow_.clear();
    std::vector<Decoded> wanted;
    for (const Texture* texture : pictures) {
        if (!texture->encoded().empty() && missing(*texture) &&
            std::ranges::find(wanted, texture, &Decoded::texture) == wanted.end())
            wanted.push_back({texture, std::nullopt});
    }
    if (wanted.size() < 2) return;

    std::atomic<size_t> next = 0;
    const auto decodeSome = [&] {
        for (size_t at = next++; at < wanted.size(); at = next++)
            wanted[at].bitmap = decodeImage(wanted[at].texture->encoded());
    };
    {
        const size_t helpers = std::min(wanted.size(), kDecoders) - 1;
        std::vector<std::jthread> others;
        for (size_t i = 0; i < helpers; ++i) {
            others.emplace_back([&] {
                decodeSome();
                endDecodingThread();
            });
        }
        decodeSome();
    }
    decodedNow_ = std::move(wanted);
}

Textures::Decoded& Textures::decoded(const Texture& texture) {
    auto found = std::ranges::find(decodedNow_, &texture, &Decoded::texture);
    if (found != decodedNow_.end()) return *found;
    return decodedNow_.emplace_back(&texture, decodeImage(texture.encoded()));
}

const Bitmap* Textures::pixelsOf(const Texture& texture) {
    if (texture.encoded().empty()) return texture.bitmap().pixels.empty() ? nullptr : &texture.bitmap();
    const auto& bitmap = decoded(texture).bitmap;
    return bitmap ? &*bitmap : nullptr;
}

std::shared_ptr<GpuTexture> Textures::upload(const Texture& texture) {
    const bool fromFile = !texture.encoded().empty();
    if (fromFile && !decoded(texture).bitmap)
        throw ContentError("a picture is neither a sound PNG nor a sound JPEG file");
    const Bitmap& bitmap = fromFile ? *decoded(texture).bitmap : texture.bitmap();
    auto gpu = std::make_shared<GpuTexture>();
    gpu->id = makeTexture(bitmap.size, formatOf(bitmap), bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
    if (bitmap.channels == 1) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    gpu->size = bitmap.size;
    gpu->context = context_;
    gpu->opaque = fromFile && isOpaque(bitmap);
    if (fromFile) decoded_.push_back(gpu);
    return gpu;
}

GpuTexture& Textures::resident(const Texture& texture) {
    const glm::ivec2 stale = std::exchange(texture.staleRows, Texture::kNoRows);
    if (missing(texture)) {
        texture.gpu = upload(texture);
    } else if (stale.x < stale.y) {
        const Bitmap& bitmap = texture.bitmap();
        glBindTexture(GL_TEXTURE_2D, texture.gpu->id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, stale.x, bitmap.size.x, std::min(stale.y, bitmap.size.y) - stale.x,
                        formatOf(bitmap), GL_UNSIGNED_BYTE, bitmap.at(0, stale.x));
        texture.gpu->mipmapsFresh = false;
    }
    if (texture.gpu->lastDrawn != frame_) ++texture.gpu->framesDrawn;
    texture.gpu->lastDrawn = frame_;
    return *texture.gpu;
}

void Textures::endFrame() {
    std::erase_if(decoded_, [](const auto& each) { return each.expired() || !each.lock()->id; });
    std::vector<std::shared_ptr<GpuTexture>> unused;
    size_t unusedBytes = 0;
    for (const auto& each : decoded_) {
        if (auto gpu = each.lock(); gpu->lastDrawn < frame_) {
            unusedBytes += bytesOf(*gpu);
            unused.push_back(std::move(gpu));
        }
    }
    ++frame_;
    decodedNow_.clear();
    if (unusedBytes <= kUnusedBudget) return;

    std::ranges::sort(unused, {}, [](const auto& gpu) { return std::pair(gpu->framesDrawn, gpu->lastDrawn); });
    for (const auto& gpu : unused) {
        if (unusedBytes <= kUnusedBudget) break;
        unusedBytes -= bytesOf(*gpu);
        glDeleteTextures(1, &gpu->id);
        gpu->id = 0;
    }
}

void Textures::bind(const Texture* texture, Filter filter, bool repeats) {
    const Texture& bound = texture ? *texture : white_;
    GpuTexture& gpu = resident(bound);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    if (filter != Filter::Plain && !std::exchange(gpu.mipmapsFresh, true)) {
        if (const Bitmap* pixels = pixelsOf(bound)) {
            sendMipmaps(*pixels, mipmapScratch_);
            // Nothing else in the frame needs them, and a new table decodes its pictures one after another.
            std::erase_if(decodedNow_, [&](const Decoded& each) { return each.texture == &bound; });
        } else {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification(filter));
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace gl
}  // namespace engine
