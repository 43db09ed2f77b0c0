#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/render/gl/list_painter.h"
#include "engine/render/gl/scene_painter.h"
#include "engine/scene/node.h"

namespace engine {

struct Renderer::Parts {
    gl::Textures textures;
    gl::ShapePainter shapes{textures};
    gl::ScenePainter scene{textures, shapes};
    gl::ListPainter list{textures, shapes};

    bool offscreen = false;
    std::optional<gl::Target> offscreenPicture;
    gl::Canvas screen;

    void paintScene() {
        const Camera* camera = Camera::main();
        if (!camera) return screen.clear({0, 0, 0, 1});
        const Blur* blur = camera->node().get<Blur>();
        scene.paint(camera->shoot(), blur && blur->enabled(), screen);
    }
};

Renderer::Renderer(bool offscreen) : parts_(std::make_unique<Parts>()) {
    parts_->offscreen = offscreen;
    gl::blendPremultiplied();
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list) {
    Parts& parts = *parts_;
    const PixelSize size = Device::get().screenSize;
    parts.screen =
        parts.offscreen ? sized(parts.offscreenPicture, size, gl::Target::Depth::With).canvas() : gl::Canvas{0, size};

    for (const auto& item : list.items) {
        const auto* quad = std::get_if<DrawList::Quad>(&item);
        if (quad && quad->texture && quad->texture->shot) parts.scene.develop(*quad->texture);
    }
    const auto cover = parts.list.lastCover(list, size);
    if (!cover) parts.paintScene();
    parts.list.paint(list, cover.value_or(0), parts.screen);
}

void Renderer::finish() { glFinish(); }

Bitmap Renderer::capture() {
    const PixelSize size = parts_->screen.size;
    Bitmap bitmap(size);
    parts_->screen.bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's rows run from the bottom.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(bitmap.at(0, y), bitmap.at(0, y + 1), bitmap.at(0, size.y - 1 - y));
    return bitmap;
}

}  // namespace engine
