// Pixels. A texture needs no GL until it is first drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Rows from the top, four bytes a pixel: red, green and blue premultiplied, then opacity. A grey bitmap has one byte
/// that stands for all four, which suits white shapes such as glyphs in a quarter of the memory.
struct Bitmap {
    PixelSize size{0, 0};
    int channels = 4;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    explicit Bitmap(PixelSize extent, int channelCount = 4)
        : size(extent), channels(channelCount), pixels(size_t(extent.x) * extent.y * channelCount) {}

    std::uint8_t* at(int x, int y) { return &pixels[(size_t(y) * size.x + x) * channels]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[(size_t(y) * size.x + x) * channels]; }
};

/// The renderer's copy of a texture.
struct GpuTexture;
struct Shot;

class Texture {
public:
    /// From the bytes of a PNG or JPEG file, which are decoded when first drawn.
    explicit Texture(std::string encoded) : encoded_(std::move(encoded)) {}
    /// From pixels that may still change, such as a page of glyphs.
    explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}
    /// For a camera to render into.
    explicit Texture(PixelSize size) { bitmap_.size = size; }

    const std::string& encoded() const { return encoded_; }
    const Bitmap& bitmap() const { return bitmap_; }
    /// The pixels, for writing to the rows from `firstRow` up to `endRow`; these are sent again at the next draw.
    Bitmap& edit(int firstRow, int endRow) {
        staleRows = {std::min(staleRows.x, firstRow), std::max(staleRows.y, endRow)};
        return bitmap_;
    }

    /// What a camera last rendered here; it is painted when the texture is next drawn.
    std::shared_ptr<const Shot> shot;

    // The renderer's
    static constexpr glm::ivec2 kNoRows{1 << 30, 0};
    mutable std::shared_ptr<GpuTexture> gpu;
    mutable glm::ivec2 staleRows = kNoRows;

private:
    std::string encoded_;
    Bitmap bitmap_;
};

}  // namespace engine
