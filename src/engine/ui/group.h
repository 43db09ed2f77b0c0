// Widgets that hold others.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/ui/controller.h"
#include "engine/ui/transition.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// Owns its children, which are drawn first to last, and its controllers and transitions.
class Group : public Widget {
public:
    static constexpr int kOnTop = -1;

    /// Cuts the children, and their touches, to its rectangle.
    bool clips = false;

    const std::vector<std::unique_ptr<Widget>>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    /// -1 for a widget that is not its child.
    int indexOf(const Widget& child) const;

    template <class T>
    T& add(std::unique_ptr<T> child, int index = kOnTop) {
        T& added = *child;
        insert(std::move(child), index);
        return added;
    }
    /// A new, empty widget on top.
    template <class T = Group>
    T& addNew(std::string childName) {
        T& added = add(std::make_unique<T>());
        added.name = std::move(childName);
        return added;
    }
    /// Takes a widget from its parent, which may be this group: that changes the order. Its position is kept as a
    /// number, and its anchors now follow this group.
    void adopt(Widget& widget, int index = kOnTop);

    /// The descendant at a path of names or child indexes, such as "list/0/buyBtn"; null if missing or not a T.
    template <class T = Widget>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(descendant(path));
    }
    /// The same, but that is a ContentError.
    template <class T = Widget>
    T& at(std::string_view path) const {
        if (T* found = find<T>(path)) return *found;
        failMissing(descendant(path) ? "another kind of widget as" : "no child", path);
    }

    Controller* findController(std::string_view controllerName) const;
    /// A missing one is a ContentError.
    Controller& controller(std::string_view controllerName) const;
    Transition& transition(std::string_view transitionName) const;

    std::string text() const override;
    void setText(std::string text) override;
    /// Of the child "icon", if there is one.
    void setIcon(std::shared_ptr<const Picture> picture);

    /// Whether any of a child lies inside what this group lets be seen.
    virtual bool isChildInView(const Widget& child) const;
    /// The same, but in a list that scrolls sideways the child's right edge must be inside.
    virtual bool IsChildInView2(const Widget& child) const { return isChildInView(child); }

    // For the toolkit

    void read(const Markup& markup) override;
    Controller& addController(std::string controllerName, std::vector<std::string> pages);
    void addTransition(const Element& element);

protected:
    void resized() override;
    void disposing() override;
    void paint(const Brush& brush) const override;
    Widget* hitInside(Vec2 point) override;

    virtual bool scrolledAway(const Widget&) const { return false; }
    /// How a path names a child.
    virtual std::string stepTo(const Widget& child) const;
    virtual bool wantsClicksOf(const Widget&) const { return false; }
    virtual void childClicked(Widget&) {}

private:
    friend class Widget;

    void childResized(Widget& child);
    void insert(std::unique_ptr<Widget> child, int index);
    std::unique_ptr<Widget> release(Widget& child);
    Widget* descendant(std::string_view path) const;
    [[noreturn]] void failMissing(std::string_view what, std::string_view wanted) const;

    std::vector<std::unique_ptr<Widget>> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;

    Handle<Widget> hugged_;
    Vec2 hugPadding_{0, 0};
    Vec2 leastSize_{0, 0};
};

}  // namespace engine::ui
