#include "engine/render/gl/textures.h"

#include <algorithm>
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

Bitmap whitePixel() {
    Bitmap bitmap({1, 1});
    std::ranges::fill(bitmap.pixels, kFull);
    return bitmap;
}

/// With its mipmaps, if it has them.
size_t bytesOf(const GpuTexture& gpu) {
    const size_t base = size_t(gpu.size.x) * size_t(gpu.size.y) * 4;
    return gpu.mipmapsFresh ? base + base / 3 : base;
}

bool isOpaque(const Bitmap& bitmap) {
    for (size_t i = 3; i < bitmap.pixels.size(); i += 4) {
        if (bitmap.pixels[i] != kFull) return false;
    }
    return true;
}

GLint minification(Filter filter) {
    if (filter == Filter::Plain) return GL_LINEAR;
    return filter == Filter::NearestMipmap ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

}  // namespace

Textures::Textures() : white_(whitePixel()) {}

std::shared_ptr<GpuTexture> Textures::upload(const Texture& texture) {
    std::optional<Bitmap> decoded;
    if (!texture.encoded().empty()) {
        decoded = decodeImage(texture.encoded());
        if (!decoded) throw ContentError("a picture is neither a sound PNG nor a sound JPEG file");
    }
    const Bitmap& bitmap = decoded ? *decoded : texture.bitmap();
    auto gpu = std::make_shared<GpuTexture>();
    gpu->id = makeTexture(bitmap.size, GL_RGBA, bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
    gpu->size = bitmap.size;
    gpu->context = context_;
    gpu->opaque = decoded && isOpaque(bitmap);
    if (decoded) decoded_.push_back(gpu);
    return gpu;
}

GpuTexture& Textures::resident(const Texture& texture) {
    const glm::ivec2 stale = std::exchange(texture.staleRows, Texture::kNoRows);
    if (!texture.gpu || texture.gpu->context.expired() || !texture.gpu->id) {
        texture.gpu = upload(texture);
    } else if (stale.x < stale.y) {
        const Bitmap& bitmap = texture.bitmap();
        glBindTexture(GL_TEXTURE_2D, texture.gpu->id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, stale.x, bitmap.size.x, std::min(stale.y, bitmap.size.y) - stale.x,
                        GL_RGBA, GL_UNSIGNED_BYTE, bitmap.at(0, stale.x));
        texture.gpu->mipmapsFresh = false;
    }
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
    if (unusedBytes <= kUnusedBudget) return;

    std::ranges::sort(unused, {}, &GpuTexture::lastDrawn);
    for (const auto& gpu : unused) {
        if (unusedBytes <= kUnusedBudget) break;
        unusedBytes -= bytesOf(*gpu);
        glDeleteTextures(1, &gpu->id);
        gpu->id = 0;
    }
}

void Textures::bind(const Texture* texture, Filter filter, bool repeats) {
    GpuTexture& gpu = resident(texture ? *texture : white_);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    if (filter != Filter::Plain && !std::exchange(gpu.mipmapsFresh, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification(filter));
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace gl
}  // namespace engine
