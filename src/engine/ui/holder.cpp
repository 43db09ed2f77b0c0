#include "engine/ui/holder.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/markup.h"
#include "engine/ui/stage.h"

namespace engine::ui {

void Holder::setContent(Node& node) {
    if (isDisposed()) return node.destroy();
    if (!mount_) {
        mount_ = &Scene::get().root().addChild("Holder");
        mount_->offCamera = true;
        mount_->keptAcrossScenes = true;
        Stage::get().watch(*this);
    }
    if (content() != &node) clear();
    content_ = &node;
    followVisibility();
    node.setParent(*mount_, Node::Keep::Local);
}

void Holder::clear() {
    if (content_) content_->destroy();
}

void Holder::read(const Markup& markup) {
    Widget::read(markup);
    markup.read("zoom", zoom);
}

void Holder::followVisibility() {
    if (mount_ && mount_->active() != shownOnStage()) mount_->setActive(!mount_->active());
}

void Holder::disposing() {
    Widget::disposing();
    if (mount_) mount_->destroy();
}

void Holder::paint(const Brush& brush) const {
    if (!content_ || !content_->activeInScene()) return;
    const Affine centred = brush.toPixels * Affine::of(area().centre(), 0, Vec2(zoom));
    brush.list.items.emplace_back(DrawList::Model{content(), centred, brush.alpha});
}

}  // namespace engine::ui
