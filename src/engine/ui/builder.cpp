/*
 * Builds a component's widget tree from its markup. One Builder walks the elements recursively:
 * widget() makes the object, fill() adds controllers and children, and only then are its own
 * attributes, its ties to pages and its transitions handled. Instances come back through
 * component(), so the same Builder sees the whole nesting and can check it for cycles, depth and
 * number of widgets. A list makes its cells itself, each through buildGroup() and a Builder of its
 * own.
 */
#include "engine/ui/builder.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/holder.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "engine/ui/package.h"
#include "engine/ui/page_rules.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace engine::ui {
namespace {

/// The widgets that one component may build, its instances' and its lists' cells included: many times the 267 of the
/// release's largest. They are counted as they are built, so that components that each hold the next twice are refused
/// at the cap rather than after building two to the power of their depth.
constexpr long kMostWidgets = 10'000;
/// How deeply the widgets of one component may lie inside each other through its instances: the release's lie 10 deep.
constexpr int kDeepestWidgets = 100;

// Gives every widget type a maker of the same function type, so that all fit into one table.
template <class T>
std::unique_ptr<Widget> make() {
    return std::make_unique<T>();
}

std::unique_ptr<Widget> makeBare(const Element& element) {
    constexpr std::pair<std::string_view, std::unique_ptr<Widget> (*)()> kKinds[] = {
        {"group", make<Group>}, {"image", make<Image>},     {"loader", make<Loader>},       {"shape", make<Shape>},
        {"text", make<Text>},   {"input", make<TextInput>}, {"holder", make<Holder>},       {"button", make<Button>},
        {"list", make<List>},   {"slider", make<Slider>},   {"progress", make<ProgressBar>}};
    for (const auto& [tag, maker] : kKinds) {
        if (tag == element.tag) return maker();
    }
    element.fail("<" + element.tag + "> is not a widget");
}

void addController(Group& group, const Element& element) {
    const std::string name = element.text("name");
    if (group.findController(name)) element.fail("there is already a controller of this name");
    auto pages = element.get<std::vector<std::string>>("pages");
    // A lone number is a count of unnamed pages: "3" gives three, which are then found by number.
    // A count of 0 or less leaves no page, and the lookup of the first page below fails.
    if (const auto count = parseInt(element.text("pages"))) pages.assign(std::max(*count, 0), "");

    Controller& controller = group.addController(name, std::move(pages));
    const auto first = controller.findPage(element.text("page", "0"));
    if (!first) element.fail("the controller has no such page");
    controller.setPage(*first);
}

// Serves for one build only. Its stack and depth are not restored when an error is thrown, so it
// must not be used again after one.
class Builder {
public:
    explicit Builder(bool guardsButtons) : guardsButtons_(guardsButtons) {}

    std::unique_ptr<Widget> component(const Markup& definition) {
        // Definitions are compared by address. The entry is popped after the build, so a component
        // may occur twice side by side but not inside itself.
        if (std::ranges::count(underWay_, &definition.element) > 0) definition.element.fail("this holds itself");
        if (!top_) top_ = &definition.element;
        underWay_.push_back(&definition.element);
        // The scope starts empty, so the component's inside cannot be tied to controllers of the
        // layout around it. The markup of the instance can.
        auto built = widget(definition, {});
        underWay_.pop_back();
        definition.element.refuseUnread();
        return built;
    }

private:
    std::unique_ptr<Widget> referredTo(const Markup& markup, std::string_view attribute) {
        const auto [package, name] = markup.reference(attribute);
        const Element* definition = Packages::get().findComponent(package, name);
        if (!definition) markup.element.fail("there is no component \"" + package + "/" + name + "\"");
        // The definition is paired with the package that it came from, which its children then
        // inherit.
        return component({*definition, package});
    }

    void countBuilt(long widgets) {
        built_ += widgets;
        if (built_ > kMostWidgets) {
            top_->fail(fmt::format("this builds more than the {} widgets that a component may", kMostWidgets));
        }
    }

    std::unique_ptr<Widget> bare(const Element& element) {
        countBuilt(1);
        return makeBare(element);
    }

    // Makes one widget with everything inside it. The children come before its own attributes,
    // because a group's read() looks for the children that "title", "icon" and "hug" need. For an
    // instance, `built` already holds what its component defines, and the instance's markup is
    // applied on top.
    std::unique_ptr<Widget> widget(const Markup& markup, Scope scope) {
        const Element& element = markup.element;
        // An instance is the widget that its component builds.
        const bool instance = element.tag == "instance";
        // An instance adds no level of its own, since the widget that its component builds is
        // counted already.
        if (!instance && ++depth_ > kDeepestWidgets) {
            top_->fail(fmt::format("this builds widgets more than {} deep", kDeepestWidgets));
        }
        auto built = instance ? referredTo(markup, "of") : bare(element);
        auto* group = dynamic_cast<Group*>(built.get());
        // The children see this group as the innermost scope, while the widget's own ties are
        // looked up from the scope outside it.
        const Scope outer = scope;
        if (group) {
            scope.push_back(group);
            fill(*group, markup, scope);
        }
        // This comes before read(), during which the list already needs its cell maker.
        if (auto* list = dynamic_cast<List*>(group); list && element.has("cell")) supplyCells(*list, markup);
        built->read(markup);

        // A controller of the surrounding layout comes before one of the same name inside the widget.
        Scope own = outer;
        if (group) own.insert(own.begin(), group);
        if (auto* button = dynamic_cast<Button*>(group)) {
            button->guarded = guardsButtons_;
            // The mode has been read by now, on which a button's tie to a page depends.
            if (element.has("sets")) relateButton(*button, element, own);
        }
        followPages(*built, markup, own);

        // The first check lets the second use `group` untested: in a widget that is no group, a
        // <transition> has already failed.
        for (const Element& child : element.children) {
            if (!group && child.tag != "when") child.fail("<" + element.tag + "> holds only <when>");
            if (child.tag == "transition") group->addTransition(child);
        }
        if (!instance) --depth_;
        return built;
    }

    // Controllers are added in a pass of their own, so that a child can be tied to one that stands
    // after it in the layout.
    void fill(Group& group, const Markup& markup, const Scope& scope) {
        for (const Element& child : markup.element.children) {
            if (child.tag == "controller") addController(group, child);
        }
        for (const Element& child : markup.element.children) {
            const Markup inner{child, markup.package};
            if (child.tag == "set") {
                // Only children that exist by now are found, so a <set> must follow a sibling that
                // it changes. In an instance, the component's children are there from the start.
                Widget* target = group.find(child.text("child"));
                if (!target) child.fail("there is no child \"" + child.text("child") + "\"");
                target->read(inner);
                followPages(*target, inner, scope);
            } else if (child.tag != "controller" && child.tag != "transition" && child.tag != "when") {
                group.add(widget(inner, scope));
            }
        }
    }

    void supplyCells(List& list, const Markup& markup) {
        const long before = built_;
        // Builds one cell on trial and drops it. As it passes through this Builder, a cell that
        // holds its own list is caught as a cycle, and its widgets are counted: with 5 in a cell
        // and a count of 20, the line below adds another 100.
        if (!dynamic_cast<Group*>(referredTo(markup, "cell").get())) markup.element.fail("a cell must be a group");
        // The list makes all the cells that its count asks for as it reads its markup.
        if (const auto cells = markup.element.find<int>("count")) countBuilt(std::max(*cells, 0) * (built_ - before));
        // The maker captures values and not this Builder, because the list may call it after the
        // Builder is gone.
        list.setCellMaker(
            [cell = markup.reference("cell"), guards = guardsButtons_] { return buildGroup(cell, guards); });
    }

    bool guardsButtons_;
    // Outermost first.
    std::vector<const Element*> underWay_;
    /// The component that is built, of which the rest are parts.
    const Element* top_ = nullptr;
    // A running total that does not go down when a widget is finished or dropped.
    long built_ = 0;
    int depth_ = 0;
};

}  // namespace

std::unique_ptr<Widget> buildComponent(const Markup& definition, bool guardsButtons) {
    return Builder(guardsButtons).component(definition);
}

std::unique_ptr<Group> buildGroup(const Reference& component, bool guardsButtons) {
    const Element* definition = Packages::get().findComponent(component.package, component.name);
    if (!definition)
        throw ContentError("there is no UI component \"" + component.package + "/" + component.name + "\"");
    auto built = buildComponent({*definition, component.package}, guardsButtons);
    if (!dynamic_cast<Group*>(built.get())) definition->fail("this must be a group");
    // The check above makes the static cast valid, and ownership passes from one pointer to the
    // other.
    return std::unique_ptr<Group>(static_cast<Group*>(built.release()));
}

}  // namespace engine::ui
