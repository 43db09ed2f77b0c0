#include "engine/ui/list.h"

#include <cmath>

#include "engine/core/errors.h"
#include "engine/ui/button.h"
#include "engine/ui/markup.h"

namespace engine::ui {
namespace {

/// A finger that has gone this many units is dragging.
constexpr float kDragThreshold = 16;
/// Less of a cell than this does not count as being in view.
constexpr double kSliver = 0.5;

int modulo(int value, int divisor) { return (value % divisor + divisor) % divisor; }

template <class W>
auto* asRadio(W& widget) {
    auto* button = dynamic_cast<std::conditional_t<std::is_const_v<W>, const Button, Button>*>(&widget);
    return button && button->mode == Button::Mode::Radio ? button : nullptr;
}

}  // namespace

List::List() {
    clips = opaque = true;
    scroller_.onMoved = {this, &List::scrolled};
    scroller_.onRest = {this, [this] { onScrollEnd(); }};
}

void List::read(const Markup& markup) {
    if (const auto scrolls = markup.element.find<bool>("scroll")) clips = opaque = scrolls_ = *scrolls;
    markup.read("layout", layout_, {{"column", Layout::Column}, {"row", Layout::Row}, {"flow", Layout::Flow}});
    markup.read("align", align_, {{"start", 0.0f}, {"centre", 0.5f}, {"end", 1.0f}});
    markup.read("lanes", lanes_);
    markup.read("gap", gap_);
    markup.read("pad", padding_);
    markup.read("paged", paged_);
    if (lanes_ < 1) markup.element.fail("a list needs at least one lane");
    if (!virtual_) count_ = childCount();
    Group::read(markup);

    if (const auto count = markup.element.find<int>("count")) {
        if (!makeCell_) markup.element.fail("a list with a \"count\" needs a \"cell\"");
        return setCount(*count);
    }
    measure();
}

void List::setCount(int count) {
    if (isDisposed()) return;
    count_ = std::max(count, 0);
    if (selected_ >= count_) selected_ = -1;
    slots_.clear();
    measure();
}

void List::setVirtual(bool looping) {
    virtual_ = true;
    looping_ = looping;
    setCount(count_);
}

void List::keepCells(int wanted) {
    while (childCount() > wanted) children().back()->dispose();
    if (childCount() < wanted && !makeCell_) throw ContentError("the list \"" + path() + "\" has no \"cell\"");
    while (childCount() < wanted) add(makeCell_());
}

void List::measure() {
    if (isDisposed()) return;
    const int along = axis();
    const int across = 1 - along;
    if (!virtual_ || count_ == 0 || children().empty()) keepCells(virtual_ ? std::min(count_, 1) : count_);

    Grid grid;
    if (count_ > 0) grid.pitch = glm::max(children().front()->size() + gap_, 1.0f);
    const Vec2 room = size() - 2.0f * padding_ + gap_;
    grid.lanes = layout_ == Layout::Flow ? std::max(1, int((room.x + kSliver) / grid.pitch.x)) : lanes_;
    grid.lines = (count_ + grid.lanes - 1) / grid.lanes;
    const float spare = room[along] - float(grid.lines) * grid.pitch[along];
    grid.overflow = std::max(-spare, 0.0f);
    grid.origin = padding_;
    if (!looping_) grid.origin[along] += std::max(spare, 0.0f) * align_;
    if (layout_ == Layout::Flow) grid.origin[across] += (room[across] - float(grid.lanes) * grid.pitch[across]) / 2;
    grid_ = grid;

    if (virtual_ && count_ > 0) {
        const int inView = (int(std::ceil(size()[along] / grid.pitch[along])) + 1) * grid.lanes;
        keepCells(looping_ ? inView : std::min(inView, count_));
    }
    scroller_.pageLength = paged_ ? grid.pitch[along] : 0;
    scroller_.setRange(looping_ ? -Scroller::kEndless : 0, looping_ ? Scroller::kEndless : grid.overflow);
    arrange();
}

void List::arrange() {
    const int along = axis();
    const int cells = childCount();
    int firstSlot = virtual_ ? firstLineInView() * grid_.lanes : 0;
    if (!looping_) firstSlot = std::clamp(firstSlot, 0, std::max(count_ - cells, 0));

    std::vector<std::pair<int, Handle<Group>>> stale;
    slots_.resize(cells);
    for (int slot = firstSlot; slot < firstSlot + cells; ++slot) {
        const int childIndex = modulo(slot, cells);
        Widget& child = *children()[childIndex];
        const int lane = modulo(slot, grid_.lanes);
        const int line = (slot - lane) / grid_.lanes;
        const double distance = line * grid_.pitch[along] - scrollPosition();
        child.position = grid_.origin;
        child.position[along] += float(distance);
        child.position[1 - along] += float(lane) * grid_.pitch[1 - along];
        if (std::exchange(slots_[childIndex], slot) != slot)
            stale.emplace_back(itemIn(slot), dynamic_cast<Group*>(&child));
    }
    if (stale.empty()) return;
    showSelection();
    // Last, because a renderer may do anything to the list.
    for (const auto& [item, group] : stale) {
        if (group) itemRenderer(item, *group);
    }
}

int List::firstLineInView() const {
    const int along = axis();
    return int(std::floor((scrollPosition() - grid_.origin[along] + gap_[along] + kSliver) / grid_.pitch[along]));
}

int List::firstInView() const {
    if (count_ == 0) return -1;
    const int slot = firstLineInView() * grid_.lanes;
    return looping_ ? itemIn(slot) : std::clamp(slot, 0, count_ - 1);
}

int List::itemIn(int slot) const { return count_ > 0 ? modulo(slot, count_) : -1; }

int List::itemOf(const Widget& child) const {
    const size_t index = indexOf(child);
    return index < slots_.size() && slots_[index] ? itemIn(*slots_[index]) : -1;
}

Group* List::cell(int index) const {
    const auto found = std::ranges::find_if(children(), [&](const auto& child) { return itemOf(*child) == index; });
    return found == children().end() ? nullptr : dynamic_cast<Group*>(found->get());
}

void List::setSelectedIndex(int index) {
    selected_ = index >= 0 && index < count_ ? index : -1;
    showSelection();
}

void List::showSelection() {
    for (const auto& child : children()) {
        if (Button* radio = asRadio(*child)) {
            radio->changeStateOnClick = false;
            radio->setSelected(itemOf(*radio) == selected_);
        }
    }
}

bool List::wantsClicksOf(const Widget& child) const { return !onItemClick.empty() || asRadio(child); }

void List::childClicked(Widget& child) {
    const int item = itemOf(child);
    setSelectedIndex(item);
    if (item >= 0) onItemClick(item);
}

void List::setScrollPosition(double position, bool animated) {
    if (isDisposed()) return;
    animated ? scroller_.glideTo(position) : scroller_.jumpTo(position);
}

void List::scrollTo(int index, bool animated, bool first) {
    if (count_ == 0) return;
    const int along = axis();
    const double pitch = grid_.pitch[along];
    const int line = std::clamp(index, 0, count_ - 1) / grid_.lanes;
    double start = line * pitch;
    if (looping_) start += std::floor(scrollPosition() / (grid_.lines * pitch)) * grid_.lines * pitch;
    const double slack = first || paged_ ? 0 : size()[along] - 2 * padding_[along] - (pitch - gap_[along]);
    setScrollPosition(std::clamp(scrollPosition(), start - std::max(slack, 0.0), start), animated);
}

bool List::isChildInView(const Widget& child) const {
    const int along = axis();
    return !scrollable() || (child.position[along] > -child.size()[along] && child.position[along] < size()[along]);
}

bool List::IsChildInView2(const Widget& child) const {
    const bool cutOnTheRight = scrollable() && axis() == 0 && child.position.x >= size().x - child.size().x;
    return isChildInView(child) && !cutOnTheRight;
}

void List::resized() {
    Group::resized();
    const double page = scroller_.pageLength > 0 ? std::round(scrollPosition() / scroller_.pageLength) : 0;
    measure();
    if (paged_) setScrollPosition(page * scroller_.pageLength);
}

void List::disposing() {
    Group::disposing();
    scroller_.onMoved = scroller_.onRest = {};
}

void List::scrolled() {
    arrange();
    onScroll();
}

void List::touched(TouchKind kind, TouchEvent& event) {
    const Vec2 point = rootToLocal(event.position);
    const int along = axis();
    if (kind == TouchKind::Begin && scrollable()) {
        event.captureTouch();
        finger_ = point;
        dragging_ = false;
        caught_ = scroller_.rushing();
        if (caught_) event.cancelClick();
        scroller_.hold();
    } else if (kind == TouchKind::Move && scrollable()) {
        const Vec2 way = glm::abs(point - finger_);
        if (!dragging_) {
            // Of lists inside one another, the first along whose axis the finger goes keeps the drag.
            const bool taken = event.clickCancelled() && !caught_;
            if (taken || way[along] < kDragThreshold || way[along] < way[1 - along]) return;
            dragging_ = true;
            event.cancelClick();
        }
        scroller_.dragBy(std::exchange(finger_, point)[along] - point[along]);
    } else if (kind == TouchKind::End) {
        scroller_.letGo();
    }
}

}  // namespace engine::ui
