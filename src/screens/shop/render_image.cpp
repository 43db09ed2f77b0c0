/*
 * Renders a model with a camera of its own into a texture that an image widget displays. The
 * constructor builds the rig and binds the texture; background and model can then be set in either
 * order, and they reach the picture at the next Render. Model and background hang below the
 * camera's rig, so destroying that node in Dispose takes them with it.
 */
#include "screens/shop/render_image.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr Vec3 kCameraPosition{0, 1000, 0};
/// How far towards the camera's far plane the background stands.
constexpr double kBackgroundDepth = 0.9;
/// A quad is made lying flat.
constexpr Vec3 kStoodUp{-90, 0, 0};

void moveToLayer(Node& node, LayerMask layer) {
    node.layer = layer;
    for (const auto& child : node.children()) moveToLayer(*child, layer);
}

}  // namespace

RenderImage::RenderImage(ui::Image& holder) : image_(&holder) {
    Node& rig = instantiateBuiltIn("RenderTexture/RenderImageCamera");
    rig.setPosition(kCameraPosition);
    // A change of scene does not end the rig, so it lives until Dispose destroys it.
    rig.keptAcrossScenes = true;
    camera_ = &rig.require<Camera>();

    root_ = &rig.addChild("RenderImage");
    root_->offCamera = true;
    modelRoot = &root_->addChild("model_root");
    holder.setPicture(std::make_shared<Picture>(camera_->renderToTexture(PixelSize(holder.size())), holder.size()));
}

void RenderImage::SetBackground(const ui::Image& image) {
    // Goes along the ray by 0.9 of the distance between the near and far planes: with near 1 and
    // far 101, that is 90 units.
    const auto corner = [this](Vec2 viewport) {
        const Ray ray = camera_->rayThrough(viewport);
        return ray.origin + ray.direction * (camera_->far - camera_->near) * kBackgroundDepth;
    };
    const Vec3 from = corner({0, 0});
    const Vec3 to = corner({1, 1});

    if (background_) background_->destroy();
    background_ = &root_->addChild("background");
    background_->setPosition((from + to) / 2.0);
    background_->setLocalEuler(kStoodUp);
    background_->add<MeshRenderer>(Mesh::quad(Vec2(to - from)), Material{.texture = image.picture()->texture,
                                                                         .repeats = false,
                                                                         .lit = false,
                                                                         .blending = Material::Blending::Normal});
}

// Sets no layer: Render does that for the whole tree each time, which also covers parts added to
// the model later.
void RenderImage::LoadModel(Node& model) {
    if (model_) model_->destroy();
    model_ = &model;
    model.setParent(*modelRoot, Node::Keep::Local);
}

void RenderImage::Render() {
    if (!camera_) return;
    // All the cameras stand in one place, so each model is in sight only while its own renders.
    moveToLayer(*root_, camera_->layers);
    root_->offCamera = false;
    camera_->render();
    root_->offCamera = true;
}

// The destructor calls this too, so it must bear a second run after an explicit one.
void RenderImage::Dispose() {
    if (camera_) camera_->node().destroy();
    if (image_) image_->setPicture(nullptr);
}

}  // namespace KV::Scripts::module::Game
