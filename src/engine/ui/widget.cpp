/*
 * Keeps a widget's place, size and state, and maps between its own units, its parent's and the
 * root's. Sizes go through `place`, which asks the anchors and then tells the widget and its
 * parent of a change. Drawing multiplies each widget's transform into the brush, while a hit test
 * takes the point back through the inverse. Touches reach the widget's own response, and then its
 * listeners, through `deliver`.
 */
#include "engine/ui/widget.h"

#include "engine/core/errors.h"
#include "engine/render/draw_list.h"
#include "engine/ui/markup.h"
#include "engine/ui/stage.h"

namespace engine::ui {

Brush Brush::clippedTo(const Rect& area) const {
    Brush inner = *this;
    inner.clip = clip.intersect(toPixels.bounds(area));
    inner.restoreClip();
    return inner;
}

void Brush::restoreClip() const { list.items.emplace_back(DrawList::Clip{clip}); }

void Widget::setSize(Vec2 size) {
    for (Anchors& anchors : anchors_) anchors.sized = true;
    place(size);
}

void Widget::setNaturalSize(Vec2 natural) {
    // With a given width of 200, a natural size of 80 by 30 asks for 200 by 30.
    place({sizeGiven(0) ? size_.x : natural.x, sizeGiven(1) ? size_.y : natural.y});
}

void Widget::fillParent() {
    anchors_[0] = anchors_[1] = Anchors::filling();
    place(size_);
}

void Widget::place(Vec2 wanted) {
    for (int axis = 0; parent_ && axis < 2; ++axis) {
        const float room = parent_->size()[axis];
        wanted[axis] = anchors_[axis].sizeIn(room, wanted[axis]);
        position[axis] = anchors_[axis].positionIn(room, wanted[axis], position[axis]);
    }
    // The position is settled by now, even if the size stays. Stopping at an unchanged size also
    // ends the round of calls when `resized` or the parent places the widget again.
    if (std::exchange(size_, wanted) == wanted) return;
    resized();
    if (parent_) parent_->childResized(*this);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    greyed = !enabled;
}

std::string Widget::path() const {
    if (!parent_) return name;
    const std::string above = parent_->path();
    return (above.empty() ? "" : above + "/") + parent_->stepTo(*this);
}

bool Widget::shownOnStage() const {
    return showing() && (parent_ ? parent_->shownOnStage() : this == &Stage::get().root());
}

void Widget::dispose() {
    if (isDisposed()) return;
    // Ownership passes to the graveyard, so that the widget outlives this call and `disposing` can
    // still run on it.
    if (parent_) Graveyard::get().bury(parent_->release(*this));
    disposing();
}

float Widget::fitScale() const {
    if (fit_ == Fit::None || !parent_ || area().empty()) return 1;
    // In a parent of 400 by 300, a widget of 200 by 100 has ratios 2 and 3: Cover gives 3, Contain
    // 2 and Shrink 1.
    const Vec2 ratio = parent_->size() / size_;
    if (fit_ == Fit::Cover) return std::max(ratio.x, ratio.y);
    const float contained = std::min(ratio.x, ratio.y);
    return fit_ == Fit::Shrink ? std::min(contained, 1.0f) : contained;
}

Affine Widget::toParent(float squeezed) const {
    const Vec2 hinge = pivot * size_;
    Affine placed = Affine::of(position + offset + hinge, rotation, scale * fitScale() * squeezed);
    // Moves the origin so that the hinge stays put. At position 0, a size of 100 by 40 with a
    // central pivot and scale 2 gets its corner at -50, -20.
    placed.origin = placed * -hinge;
    return placed;
}

Affine Widget::toRoot() const { return parent_ ? parent_->toRoot() * toParent() : toParent(); }

bool Widget::listensForTaps() const {
    return enabled_ &&
           (answersTaps() || !onClick.empty() || !onTouchBegin.empty() || (parent_ && parent_->wantsClicksOf(*this)));
}

void Widget::read(const Markup& markup) {
    markup.read("name", name);
    markup.read("offset", offset);
    markup.read("scale", scale);
    markup.read("rotation", rotation);
    markup.read("pivot", pivot);
    markup.read("alpha", alpha);
    markup.read("visible", visible);
    markup.read("touchable", touchable);
    markup.read("opaque", opaque);
    markup.read("fit", fit_,
                {{"none", Fit::None}, {"contain", Fit::Contain}, {"cover", Fit::Cover}, {"shrink", Fit::Shrink}});
    if (const auto enabled = markup.element.find<bool>("enabled")) setEnabled(*enabled);
    // Read after `setEnabled`, which overwrites `greyed`, so that the markup has the last word.
    markup.read("grey", greyed);

    Vec2 wanted = size_;
    for (int axis = 0; axis < 2; ++axis) anchors_[axis].read(markup.element, axis, position[axis], wanted[axis]);
    place(wanted);
}

Widget* Widget::hitTest(Vec2 pointInParent) {
    if (!showing() || !touchable || scale.x == 0 || scale.y == 0) return nullptr;
    Widget* hit = hitInside(toParent().inverse() * pointInParent);
    // A disabled widget answers for whatever was hit inside it, so its children get no touch.
    return hit && !enabled_ ? this : hit;
}

void Widget::draw(const Brush& parentBrush) const {
    if (!showing() || alpha <= 0) return;
    paint({parentBrush.list, parentBrush.toPixels * toParent(squeeze()), parentBrush.clip,
           parentBrush.alpha * std::min(alpha, 1.0f), parentBrush.grey || greyed});
}

void Widget::deliver(TouchKind kind, TouchEvent& event) {
    // A widget that was disabled under the finger must still learn that the touch is over.
    if (isDisposed() || (!enabled_ && kind != TouchKind::End)) return;
    event.sender = this;
    guarded([&] {
        touched(kind, event);
        // `touched` may have disposed of or disabled the widget, and then its listeners stay
        // silent.
        if (isDisposed() || !enabled_) return;
        switch (kind) {
            case TouchKind::Begin: return onTouchBegin(event);
            case TouchKind::Move: return onTouchMove(event);
            case TouchKind::End: return onTouchEnd(event);
            case TouchKind::Click: break;
        }
        const bool parentListens = parent_ && parent_->wantsClicksOf(*this);
        if ((onClick.empty() && !parentListens) || !admitsClick()) return;
        if (parentListens) parent_->childClicked(*this);
        onClick(event);
    });
}

}  // namespace engine::ui
