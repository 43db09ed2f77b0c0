// Brings Textures to the GPU when they are first drawn.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// Its Texture owns it, and may outlive the context.
struct GpuTexture {
    ~GpuTexture();

    GLuint id = 0;
    PixelSize size{0, 0};
    /// Empty once the context has gone, and with it the texture.
    std::weak_ptr<const void> context;
    bool opaque = false;
    bool mipmapsFresh = false;
    /// The renderer's frame in which it was last drawn.
    std::uint64_t lastDrawn = 0;
    /// In how many frames it has been drawn.
    std::uint64_t framesDrawn = 0;
    /// For a camera's texture, what it now shows.
    std::shared_ptr<const Shot> painted;
};

namespace gl {

/// `Plain` is clean down to half size and is the cheapest. Mipmaps are made only for textures that are read by them.
enum class Filter { Plain, NearestMipmap, Trilinear };

/// With it, `NearestMipmap` keeps to a level until that is shown at nearly half its size, and never magnifies one much.
inline constexpr float kMipmapBias = -0.4f;

/// Pictures decoded from files are let go again once they have not been drawn for a while and more of them are held
/// than the budget allows; they are decoded anew when next drawn. So a long game holds no more than the screens that
/// it shows now, whatever it has shown before.
class Textures {
public:
    /// Bytes of decoded pictures that may stay on the GPU while unused: the home screen's while a match is on. Those
    /// drawn in the fewest frames go first, so the brief screens before a match go, and the one it returns to stays.
    static constexpr size_t kUnusedBudget = size_t(16) << 20;

    Textures();

    /// Before each frame: decodes side by side those of the pictures that it shows which are not on the GPU yet.
    void beginFrame(const std::vector<const Texture*>& pictures);
    /// The up-to-date copy. A picture that cannot be decoded is a ContentError.
    GpuTexture& resident(const Texture& texture);
    /// Binds it to unit 0; null stands for plain white.
    void bind(const Texture* texture, Filter filter, bool repeats = false);
    /// After each frame: lets go of the longest unused pictures while more are held than the budget allows.
    void endFrame();

private:
    /// Pixels decoded in this frame, kept until its end or until their mipmaps are made.
    struct Decoded {
        const Texture* texture;
        std::optional<Bitmap> bitmap;
    };

    static bool missing(const Texture& texture);
    std::shared_ptr<GpuTexture> upload(const Texture& texture);
    Decoded& decoded(const Texture& texture);
    /// The pixels of the largest level, decoded again if need be; none for a camera's texture.
    const Bitmap* pixelsOf(const Texture& texture);

    std::shared_ptr<const void> context_ = std::make_shared<char>();
    Texture white_;
    std::uint64_t frame_ = 1;
    /// Those from files, which can be decoded again.
    std::vector<std::weak_ptr<GpuTexture>> decoded_;
    std::vector<Decoded> decodedNow_;
    std::vector<std::uint8_t> mipmapScratch_;
};

}  // namespace gl
}  // namespace engine
