// Brings Textures to the GPU when they are first drawn.
#pragma once

#include <GLES3/gl3.h>

#include <memory>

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
    /// For a camera's texture, what it now shows.
    std::shared_ptr<const Shot> painted;
};

namespace gl {

/// `Plain` is clean down to half size and is the cheapest. Mipmaps are made only for textures that are read by them.
enum class Filter { Plain, NearestMipmap, Trilinear };

/// With it, `NearestMipmap` keeps to a level until that is shown at nearly half its size, and never magnifies one much.
inline constexpr float kMipmapBias = -0.4f;

class Textures {
public:
    Textures();

    /// The up-to-date copy. A picture that cannot be decoded is a ContentError.
    GpuTexture& resident(const Texture& texture);
    /// Binds it to unit 0; null stands for plain white.
    void bind(const Texture* texture, Filter filter, bool repeats = false);

private:
    std::shared_ptr<GpuTexture> upload(const Texture& texture) const;

    std::shared_ptr<const void> context_ = std::make_shared<char>();
    Texture white_;
};

}  // namespace gl
}  // namespace engine
