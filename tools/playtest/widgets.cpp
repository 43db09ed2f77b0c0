#include "playtest/widgets.h"

#include <fmt/core.h>

#include <ranges>

#include "engine/core/strings.h"
#include "engine/ui/list.h"
#include "engine/ui/stage.h"
#include "framework/screen/layer_manager.h"
#include "playtest/refusal.h"

namespace playtest {
using namespace engine;
using namespace engine::ui;
namespace {

/// A covered widget is searched for a free point on a grid of this many steps each way.
constexpr int kSearchSteps = 24;

struct Named {
    std::string name;
    Widget* widget;
};

/// Where paths start, bottom first.
std::vector<Named> pathStarts() {
    std::vector<Named> starts;
    const auto addFromRoot = [&](const char* name) {
        if (Widget* widget = Stage::get().root().find(name)) starts.push_back({name, widget});
    };
    addFromRoot("Canvas");
    for (const auto& [className, screen] : LayerManager::getInst().openScreens()) {
        starts.push_back({className, &*screen->mainView});
    }
    addFromRoot("Desktop");
    return starts;
}

std::vector<Named> childrenOf(const Widget& widget) {
    std::vector<Named> children;
    if (const auto* list = dynamic_cast<const List*>(&widget)) {
        for (int i = 0; i < list->count(); ++i) {
            if (Group* cell = list->cell(i)) children.push_back({std::to_string(i), cell});
        }
    } else if (const auto* group = dynamic_cast<const Group*>(&widget)) {
        for (const auto& child : group->children()) {
            const bool knownByName = !child->name.empty() && group->find(child->name) == child.get();
            children.push_back({knownByName ? child->name : std::to_string(children.size()), child.get()});
        }
    }
    return children;
}

const Widget& widgetAt(std::string_view path) {
    const Widget* widget = nullptr;
    for (const std::string& step : split(path, '/')) {
        const std::vector<Named> candidates = widget ? childrenOf(*widget) : pathStarts();
        const auto topFirst = std::views::reverse(candidates);
        const auto found = std::ranges::find(topFirst, step, &Named::name);
        if (found == topFirst.end()) throw Refusal(fmt::format("{} is missing: there is no \"{}\"", path, step));
        widget = found->widget;
    }
    return *widget;
}

Rect pixelsOf(const Widget& widget) {
    return (Affine::of({0, 0}, 0, Vec2(Stage::get().pixelsPerUnit())) * widget.toRoot()).bounds(widget.area());
}

/// What the screen's edge and the clipping groups above the widget leave of it.
Rect pixelsInView(const Widget& widget) {
    Rect seen = pixelsOf(widget);
    for (const Group* above = widget.parent(); above; above = above->parent()) {
        if (above->clips || !above->parent()) seen = seen.intersect(pixelsOf(*above));
    }
    return seen;
}

/// The child indexes that lead to a widget from the root. Of two widgets, the greater address is drawn later.
std::vector<int> addressOf(const Widget& widget) {
    if (!widget.parent()) return {};
    std::vector<int> address = addressOf(*widget.parent());
    address.push_back(widget.parent()->indexOf(widget));
    return address;
}

/// Of the widget's points at which the touch would hit something acceptable, the nearest to its centre.
std::optional<Vec2> nearestPoint(const Widget& widget, Search search,
                                 const std::function<bool(const Widget* hit)>& accepts) {
    const Rect seen = pixelsInView(widget);
    if (seen.empty()) return std::nullopt;
    const auto isFree = [&](Vec2 pixel) { return seen.contains(pixel) && accepts(Stage::get().hitTest(pixel)); };
    const Vec2 centre = pixelsOf(widget).centre();
    if (isFree(centre)) return centre;

    const int steps = search == Search::Thorough ? kSearchSteps : 1;
    std::optional<Vec2> nearest;
    for (int row = 0; row <= steps; ++row) {
        for (int column = 0; column <= steps; ++column) {
            // From the middle of the first pixel to that of the last, so that a thin free edge is found.
            const Vec2 pixel = glm::mix(seen.origin + 0.5f, seen.end() - 0.5f, Vec2(column, row) / float(steps));
            const bool nearer = !nearest || glm::distance(pixel, centre) < glm::distance(*nearest, centre);
            if (nearer && isFree(pixel)) nearest = pixel;
        }
    }
    return nearest;
}

std::optional<Vec2> pointThatReaches(const Widget& widget, Search search) {
    return nearestPoint(widget, search, [&](const Widget* hit) {
        while (hit && hit != &widget) hit = hit->parent();
        return hit != nullptr;
    });
}

/// For a widget that takes no touches itself, such as a button's title.
std::optional<Vec2> uncoveredPoint(const Widget& widget) {
    const std::vector<int> address = addressOf(widget);
    return nearestPoint(widget, Search::Thorough, [&](const Widget* hit) { return !hit || addressOf(*hit) < address; });
}

void collect(const std::string& path, const Widget& widget, bool fadedOut, Search search,
             std::vector<WidgetInfo>& into) {
    if (!widget.showing()) return;
    fadedOut = fadedOut || widget.alpha <= 0;
    const bool tappable = widget.enabled() && widget.listensForTaps() && pointThatReaches(widget, search);
    if (tappable || (!fadedOut && !pixelsInView(widget).empty())) {
        into.push_back({path, widget.text(), pixelsOf(widget), tappable});
    }
    for (const auto& [name, child] : childrenOf(widget))
        collect(fmt::format("{}/{}", path, name), *child, fadedOut, search, into);
}

}  // namespace

std::vector<std::string> openScreenNames() {
    std::vector<std::string> names;
    for (const auto& open : LayerManager::getInst().openScreens()) names.push_back(open.className);
    return names;
}

std::vector<WidgetInfo> visibleWidgets(Search search) {
    std::vector<WidgetInfo> visible;
    for (const auto& [name, widget] : pathStarts()) collect(name, *widget, false, search, visible);
    return visible;
}

Vec2 pointToTap(std::string_view path) {
    const Widget& widget = widgetAt(path);
    if (!widget.shownOnStage() || pixelsInView(widget).empty()) throw Refusal(fmt::format("{} is hidden", path));
    if (const auto point = pointThatReaches(widget, Search::Thorough)) return *point;
    if (const auto point = uncoveredPoint(widget)) return *point;
    throw Refusal(fmt::format("{} is wholly covered", path));
}

}  // namespace playtest
