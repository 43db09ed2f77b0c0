// Cells in a row, a column or a grid, which scroll when they do not fit.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/group.h"
#include "engine/ui/scroller.h"

namespace engine::ui {

/// Its children are its cells, all of one size; their positions include the scrolling.
class List : public Group {
public:
    enum class Layout { Column, Row, Flow };

    List();

    /// Fills a cell for an item. Cells are used again, so it must set all that differs between items.
    Callback<int, Group&> itemRenderer;
    /// With the item's index, once it is selected. A cell that is a button is subject to the click guard.
    Listeners<int> onItemClick;
    Listeners<> onScroll;
    /// A drag or an animated scroll has come to rest.
    Listeners<> onScrollEnd;

    int count() const { return count_; }
    /// Renders every item that has a cell, also when the count stays the same.
    void setCount(int count);
    /// From now on only the items in view have cells, in no particular order. A looping list repeats without end.
    void setVirtual(bool looping = false);
    /// Null for an item that has no cell.
    Group* cell(int index) const;

    /// -1 for none.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);

    /// How far it has scrolled, in units. That of a looping list keeps growing, or falls below 0.
    double scrollPosition() const { return scroller_.position(); }
    void setScrollPosition(double position, bool animated = false);
    /// Scrolls just far enough to show the item or, with `first`, until it comes first. A looping list stays in its
    /// lap.
    void scrollTo(int index, bool animated = false, bool first = false);
    /// The first item of which any part is in view.
    int firstInView() const;

    bool isChildInView(const Widget& child) const override;
    bool IsChildInView2(const Widget& child) const override;

    // For the toolkit

    void setCellMaker(std::function<std::unique_ptr<Group>()> maker) { makeCell_ = std::move(maker); }
    void read(const Markup& markup) override;

protected:
    void resized() override;
    void disposing() override;
    void touched(TouchKind kind, TouchEvent& event) override;
    bool scrolledAway(const Widget& child) const override { return !isChildInView(child); }
    std::string stepTo(const Widget& child) const override { return std::to_string(indexOf(child)); }
    bool wantsClicksOf(const Widget& child) const override;
    void childClicked(Widget& child) override;

private:
    /// Lines of cells follow each other along the axis; each has a cell in every lane.
    struct Grid {
        Vec2 pitch{1, 1};
        Vec2 origin{0, 0};
        int lanes = 1;
        int lines = 0;
        float overflow = 0;
    };

    int axis() const { return layout_ == Layout::Row ? 0 : 1; }
    bool scrollable() const { return scrolls_ && grid_.lines > 0 && (looping_ || grid_.overflow > 0); }
    void keepCells(int wanted);
    void measure();
    void arrange();
    void scrolled();
    int firstLineInView() const;
    /// A slot is a place in the grid; in a looping list many show the same item.
    int itemIn(int slot) const;
    int itemOf(const Widget& child) const;
    void showSelection();

    Layout layout_ = Layout::Column;
    int lanes_ = 1;
    Vec2 gap_{0, 0};
    Vec2 padding_{0, 0};
    /// The share of the spare length that goes before the cells.
    float align_ = 0;
    bool scrolls_ = true;
    bool paged_ = false;
    bool virtual_ = false;
    bool looping_ = false;
    std::function<std::unique_ptr<Group>()> makeCell_;

    int count_ = 0;
    int selected_ = -1;
    Grid grid_;
    /// For each child, the slot that it was last rendered for.
    std::vector<std::optional<int>> slots_;

    Scroller scroller_;
    /// Where the finger pressed or, in a drag, last was.
    Vec2 finger_{0, 0};
    bool dragging_ = false;
    bool caught_ = false;
};

}  // namespace engine::ui
