/*
 * Owns an ordered list of children and passes layout, painting, touches and disposal on to them.
 * Children enter through insert() and leave through release(), which keep the parent pointer in
 * step with the list. Sizes travel both ways: resized() places the children again, and
 * childResized() fits the group around the one child that it hugs.
 */
#include "engine/ui/group.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/markup.h"

namespace engine::ui {
namespace {

// Gives the first match or null, so a later child of the same name can be reached only by its
// index.
template <class T>
T* named(const std::vector<std::unique_ptr<T>>& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [&](const auto& each) { return each->name == name; });
    return found == list.end() ? nullptr : found->get();
}

}  // namespace

int Group::indexOf(const Widget& child) const {
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Widget>::get);
    return found == children_.end() ? -1 : int(found - children_.begin());
}

void Group::insert(std::unique_ptr<Widget> child, int index) {
    Widget& added = *child;
    // An index outside the list, such as -1, appends.
    children_.insert(index < 0 || index > childCount() ? children_.end() : children_.begin() + index, std::move(child));
    added.parent_ = this;
    // Placed again at the size it has, so that its anchors are applied within this parent.
    added.place(added.size_);
    if (isDisposed()) added.disposing();
}

std::unique_ptr<Widget> Group::release(Widget& child) {
    // The child must belong to this group, since indexOf() would otherwise give -1, which is no
    // place in the list.
    const auto place = children_.begin() + indexOf(child);
    std::unique_ptr<Widget> released = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return released;
}

void Group::adopt(Widget& widget, int index) {
    if (isDisposed() || widget.isDisposed() || !widget.parent_) return;
    // The walk starts at this group itself, so it refuses both the widget's own self and any group
    // inside it; either would make a circle of owners.
    for (const Widget* above = this; above; above = above->parent_) {
        if (above == &widget) throw std::logic_error("a widget cannot be put inside itself");
    }
    const Vec2 kept = widget.position;
    const bool onlyReordered = widget.parent_ == this;
    // The index counts the children that remain after the release: moving A to 1 in A, B, C gives
    // B, A, C. insert() also places the widget again, so a mere change of order puts its old
    // position back afterwards.
    insert(widget.parent_->release(widget), index);
    if (onlyReordered) widget.position = kept;
}

// Follows one step and leaves the rest to the child. "menu/2" means the child "menu" and then its
// child named "2" or, failing that, the one at index 2. A step that is missing, or that should
// lead on but is no group, gives null.
Widget* Group::descendant(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Widget* child = named(children_, step);
    if (!child) {
        const int index = parseInt(step).value_or(-1);
        if (index >= 0 && index < childCount()) child = children_[index].get();
    }
    if (slash == std::string_view::npos) return child;
    const auto* group = dynamic_cast<Group*>(child);
    return group ? group->descendant(path.substr(slash + 1)) : nullptr;
}

// The reverse of a step in descendant(): an unnamed child is written as its index.
std::string Group::stepTo(const Widget& child) const {
    return child.name.empty() ? std::to_string(indexOf(child)) : child.name;
}

// Does not return, which controller() and transition() rely on.
void Group::failMissing(std::string_view what, std::string_view wanted) const {
    throw ContentError(fmt::format("the layout \"{}\" has {} \"{}\"", path(), what, wanted));
}

Controller* Group::findController(std::string_view controllerName) const { return named(controllers_, controllerName); }

Controller& Group::controller(std::string_view controllerName) const {
    if (Controller* found = findController(controllerName)) return *found;
    failMissing("no controller", controllerName);
}

Transition& Group::transition(std::string_view transitionName) const {
    if (Transition* found = named(transitions_, transitionName)) return *found;
    failMissing("no transition", transitionName);
}

Controller& Group::addController(std::string controllerName, std::vector<std::string> pages) {
    // Each controller is allocated separately, so references such as a button's `look_` stay valid
    // when the list grows.
    return *controllers_.emplace_back(std::make_unique<Controller>(std::move(controllerName), std::move(pages)));
}

void Group::addTransition(const Element& element) {
    if (named(transitions_, element.text("name"))) element.fail("there is already a transition of this name");
    transitions_.push_back(std::make_unique<Transition>(element, *this));
}

std::string Group::text() const {
    const Widget* title = find("title");
    return title ? title->text() : "";
}

void Group::setText(std::string text) {
    if (Widget* title = find("title")) title->setText(std::move(text));
}

void Group::setIcon(std::shared_ptr<const Picture> picture) {
    if (auto* icon = find<Image>("icon")) icon->setPicture(std::move(picture));
}

bool Group::isChildInView(const Widget& child) const {
    const Vec2 from = child.position;
    const Vec2 to = from + child.size();
    // Touching an edge counts as being in view, and a group that does not clip counts every child
    // as in view.
    return !clips || (to.x >= 0 && from.x <= size().x && to.y >= 0 && from.y <= size().y);
}

void Group::read(const Markup& markup) {
    const Element& element = markup.element;
    const Vec2 sizeBefore = size();
    Widget::read(markup);
    markup.read("clip", clips);
    markup.read("pad", hugPadding_);
    // A size set by the markup becomes the least that hugging may shrink to. Markup that leaves
    // the size alone keeps the earlier least.
    if (size() != sizeBefore) leastSize_ = size();

    const auto need = [&](const auto* child, const std::string& childName) {
        if (!child) element.fail("there is no child \"" + childName + "\"");
    };
    if (const auto title = element.find<std::string>("title")) {
        need(find("title"), "title");
        setText(*title);
    }
    if (element.has("icon")) {
        need(find<Image>("icon"), "icon");
        setIcon(markup.picture("icon"));
    }
    if (const auto hugged = element.find<std::string>("hug")) {
        hugged_ = named(children_, *hugged);
        need(hugged_.get(), *hugged);
    }
    // Done last, when the padding, title and icon are known.
    if (hugged_) childResized(*hugged_);
}

void Group::resized() {
    for (const auto& child : children_) child->place(child->size_);
}

// With a least size of 50 by 50 and a padding of 10 by 5, a hugged child of 80 by 20 asks for 100
// by 50.
void Group::childResized(Widget& child) {
    if (&child != hugged_.get()) return;
    // Where the child's size follows this group's, following it in turn would never end.
    Vec2 wanted = glm::max(leastSize_, child.size() + 2.0f * hugPadding_);
    for (int axis = 0; axis < 2; ++axis) {
        if (child.anchors_[axis].followsParent()) wanted[axis] = size()[axis];
    }
    place(wanted);
}

void Group::disposing() {
    Widget::disposing();
    for (const auto& transition : transitions_) transition->stop();
    // By index, because disposing of a child may change the list.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->disposing();
}

void Group::paint(const Brush& brush) const {
    const Brush inner = clips ? brush.clippedTo(area()) : brush;
    for (const auto& child : children_) {
        if (!scrolledAway(*child)) child->draw(inner);
    }
    // The children were painted with a narrower clip, so the outer one is put back for whatever is
    // painted next.
    if (clips) brush.restoreClip();
}

// Goes through the children from last to first, because later ones are painted over earlier ones.
// The group itself is asked only when no child is hit. If it clips, a point outside its area
// misses even a child that sticks out.
Widget* Group::hitInside(Vec2 point) {
    if (clips && !area().contains(point)) return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Widget* hit = (*child)->hitTest(point)) return hit;
    }
    return Widget::hitInside(point);
}

}  // namespace engine::ui
