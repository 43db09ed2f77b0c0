// Shows a 3D model as a picture among the widgets, so that a list scrolls it as cheaply as any other.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace KV::Scripts::module::Game {

/// A camera and a texture of its own, far above the table. The screen that shows it owns it.
class RenderImage : public engine::Tracked {
public:
    /// The texture is as large as the holder.
    explicit RenderImage(engine::ui::Image& holder);
    ~RenderImage() override { Dispose(); }

    /// Fills the view behind the model with that image's picture.
    void SetBackground(const engine::ui::Image& image);
    /// Takes the model over, keeping its local place, and destroys the one before.
    void LoadModel(engine::Node& model);
    /// The picture stays as it is until this is called.
    void Render();
    void Dispose();

private:
    engine::Handle<engine::ui::Image> image_;
    engine::Handle<engine::Camera> camera_;
    engine::Handle<engine::Node> root_;
    engine::Handle<engine::Node> modelRoot;
    engine::Handle<engine::Node> background_;
    engine::Handle<engine::Node> model_;
};

}  // namespace KV::Scripts::module::Game
