/*
 * Paints a frame in a fixed order: choose the canvas, ready the textures, develop the shots, paint
 * the scene, then the list over it. Painters holds what lasts from frame to frame, including the
 * canvas last drawn to, which capture reads back.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/render/gl/list_painter.h"
#include "engine/render/gl/scene_painter.h"
#include "engine/render/shot.h"
#include "engine/scene/node.h"

namespace engine {

struct Renderer::Painters {
    using Smoothing = gl::ScenePainter::Smoothing;

    explicit Painters(bool withoutWindow) : offscreen(withoutWindow) {}

    // Members are initialised in this order, and it must stay: `scene` reads `offscreen`, and the
    // painters are built from the members above them.
    bool offscreen;
    gl::Textures textures;
    gl::FigurePainter figures{textures};
    gl::ScenePainter scene{textures, figures, offscreen ? Smoothing::AtOnce : Smoothing::Gradual};
    gl::ListPainter list{textures, figures};

    std::optional<gl::Target> offscreenPicture;
    gl::Canvas screen;

    void paintScene() {
        const Camera* camera = Camera::main();
        // Without a camera the screen still has to be cleared, or old content could show.
        if (!camera) return screen.clear({0, 0, 0, 1});
        const Blur* blur = camera->node().get<Blur>();
        scene.paint(camera->shoot(), blur && blur->enabled(), screen);
    }
};

Renderer::Renderer(bool offscreen) : painters_(std::make_unique<Painters>(offscreen)) {
    gl::blendPremultiplied();
    // Lets a surface pass at the same depth as what is already there, which GL's default would
    // reject.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

// Defined here because unique_ptr can delete Painters only where the type is complete.
Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list) {
    Painters& painters = *painters_;
    const PixelSize size = Device::get().screenSize;
    painters.screen = painters.offscreen ? sized(painters.offscreenPicture, size, gl::Target::Depth::With).canvas()
                                         : gl::Canvas{0, size};

    // The pictures that this frame shows, so that those not yet on the GPU are decoded together.
    std::vector<const Texture*> pictures;
    for (const auto& item : list.items) {
        if (const auto* quad = std::get_if<DrawList::Quad>(&item); quad && quad->texture) {
            pictures.push_back(quad->texture);
            // A shot's texture is itself painted from a scene, so the pictures in that scene are
            // needed too.
            if (quad->texture->shot) quad->texture->shot->addPictures(pictures);
        } else if (const auto* model = std::get_if<DrawList::Model>(&item)) {
            Shot shot;
            shot.gather(*model->node);
            shot.addPictures(pictures);
        }
    }
    painters.textures.beginFrame(pictures);
    // Before the list is painted, since its quads show these textures.
    for (const auto& item : list.items) {
        const auto* quad = std::get_if<DrawList::Quad>(&item);
        if (quad && quad->texture && quad->texture->shot) painters.scene.develop(*quad->texture);
    }
    const auto cover = painters.list.lastCover(list, size);
    // With a cover in the list, the scene is not painted at all.
    if (!cover) painters.paintScene();
    painters.list.paint(list, cover, painters.screen);
    painters.textures.endFrame();
}

void Renderer::finish() { glFinish(); }

// Takes its size from the last canvas, so draw must have run. Of five rows, 0 and 1 change places
// with 4 and 3, and row 2 stays.
Bitmap Renderer::capture() {
    const PixelSize size = painters_->screen.size;
    Bitmap bitmap(size);
    painters_->screen.bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's rows run from the bottom.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(bitmap.at(0, y), bitmap.at(0, y + 1), bitmap.at(0, size.y - 1 - y));
    return bitmap;
}

}  // namespace engine
