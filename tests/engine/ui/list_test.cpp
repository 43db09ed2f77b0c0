/*
 * Drives List widgets with simulated touches and checks where they scroll, what they select and
 * which cells they show. The shared helper builds a list whose cells carry their item number, so a
 * hit test at a pixel tells which item is there. Clicks and scroll ends gather in the fixture and
 * add up through a test. Timing decides the kind of gesture: a pause before the finger lifts makes
 * a plain drag, and a lift straight after the last move makes a flick.
 */
#include "engine/ui/list.h"

#include "engine/ui/button.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class Lists : public UiTest {
protected:
    /// Cells are 100 square and show their item's number.
    List& showList(const std::string& attributes, int count) {
        List& list = show(R"(<list name="list" cell="cell" )" + attributes + "/>",
                          R"(<button name="cell" mode="radio" size="100"><text name="title"/></button>)")
                         .at<List>("list");
        // The renderer and the handlers are in place before setCount brings in items. The second
        // run at the end lets the click guard's interval pass, so the first tap of a test counts.
        list.itemRenderer = [](int item, Group& cell) { cell.setText(std::to_string(item)); };
        list.onItemClick.add([this](int item) { clicked.push_back(item); });
        list.onScrollEnd.add([this] { ++ends; });
        list.setCount(count);
        run(1);
        return list;
    }
    static std::string textAt(Vec2 pixel) {
        const Widget* hit = stage().hitTest(pixel);
        return hit ? hit->text() : "nothing";
    }

    std::vector<int> clicked;
    int ends = 0;
};

TEST_F(Lists, ATapSelectsThroughTheGuardAndADragOnlyScrolls) {
    List& list = showList(R"(size="100 500")", 20);
    // With rows 100 high, y 250 is item 2 and y 350 is item 3. The second tap comes within the
    // guard's interval, so it neither clicks nor selects.
    tap({50, 250});
    tap({50, 350});
    EXPECT_EQ(clicked, std::vector{2});
    EXPECT_TRUE(list.at<Button>("2").selected());
    EXPECT_FALSE(list.at<Button>("3").selected());
    EXPECT_EQ(list.at("2/title").path(), "view/list/2/title");
    EXPECT_EQ(textAt({50, 550}), "nothing");
    EXPECT_EQ(ends, 0);

    run(1);
    drag({50, 450}, {50, 150});
    run(0.5);
    lift();
    run(1);
    EXPECT_NEAR(list.scrollPosition(), 300, 0.01);
    EXPECT_EQ(textAt({50, 50}), "3");
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_EQ(ends, 1);

    // Two cells fill 200 of the 500 units, so the position falls back to 0, and the selected item
    // 2 is gone.
    list.setCount(2);
    EXPECT_EQ(list.scrollPosition(), 0);
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(Lists, AFlickCoastsAndTheEndsSpringBack) {
    List& list = showList(R"(size="100 500")", 20);
    drag({50, 450}, {50, 250});
    lift();
    run(0.1);
    tap({50, 250});
    EXPECT_TRUE(clicked.empty()) << "a tap that stops a rushing list picks nothing";
    run(1);
    // The finger gave 200; the rest is what the list coasted in the 0.1 s before the tap stopped
    // it.
    EXPECT_GT(list.scrollPosition(), 280);
    EXPECT_EQ(ends, 1);

    list.scrollTo(0);
    drag({50, 50}, {50, 450});
    // The finger pulls 400 past the start, but the list follows by less than 300 because it
    // resists beyond its ends.
    EXPECT_LT(list.scrollPosition(), -50);
    EXPECT_GT(list.scrollPosition(), -300);
    lift();
    run(1);
    EXPECT_EQ(list.scrollPosition(), 0);

    drag({50, 450}, {50, 0}, 3);
    lift();
    run(4);
    // The furthest position is 20 * 100 - 500 = 1500.
    EXPECT_EQ(list.scrollPosition(), 1500);
    EXPECT_EQ(ends, 3);
}

TEST_F(Lists, PagesTurnOnAFlickOrPastHalfWayAndKeepThroughAResize) {
    List& list = show(R"(<list name="map" layout="row" paged="true" fill="true" cell="page" count="4"/>)",
                      R"(<group name="page" w="100%" h="100%"/>)")
                     .at<List>("map");
    // Half a page is 960. A slow 300 falls back and a slow 1000 turns the page, while a flick of
    // 300 is enough either way. Each swipe starts from the page the last one left.
    const struct {
        float distance;
        double pause;
        int page;
    } swipes[] = {{300, 1, 0}, {300, 0, 1}, {1000, 1, 2}, {-300, 0, 1}};
    for (const auto& swipe : swipes) {
        drag({1200, 500}, {1200 - swipe.distance, 500});
        run(swipe.pause);
        lift();
        run(1);
        EXPECT_EQ(list.scrollPosition(), 1920 * swipe.page) << swipe.distance;
        EXPECT_EQ(list.firstInView(), swipe.page);
    }
    list.scrollTo(3, true);
    run(1);
    resize({1440, 1080});
    EXPECT_EQ(list.scrollPosition(), 1440 * 3);
}

TEST_F(Lists, AVirtualGridHasCellsOnlyForWhatIsInView) {
    List& list = showList(R"(layout="flow" size="320 300" gap="10")", 0);
    list.setVirtual();
    list.setCount(1000);
    EXPECT_LE(list.childCount(), 12);
    // Three cells and two gaps fill the width of 320, so item 500 is in row 166, column 2, at x
    // 220 to 320. The last argument brings its row to the top.
    list.scrollTo(500, false, true);
    EXPECT_EQ(textAt({270, 50}), "500");
    tap({160, 160});
    EXPECT_EQ(clicked, std::vector{502});
    list.scrollTo(999);
    EXPECT_EQ(textAt({50, 250}), "999");
    EXPECT_EQ(list.cell(502), nullptr);
}

TEST_F(Lists, ALoopingListScrollsWithoutEndOrJumpInEitherDirection) {
    List& list = showList(R"(size="100 500")", 3);
    list.setVirtual(true);
    std::vector<double> positions;
    list.onScroll.add([&] { positions.push_back(list.scrollPosition()); });
    drag({50, 50}, {50, 1050});
    run(0.5);
    lift();
    EXPECT_EQ(positions.size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(positions, std::greater()));
    // The list went back 1000, or ten cells, so y 50 shows cell -10, which wraps to item 2; y 150
    // and y 450 show cells -9 and -6, both item 0.
    EXPECT_EQ(textAt({50, 50}) + textAt({50, 150}) + textAt({50, 450}), "200");

    list.scrollTo(1, true, true);
    run(1);
    EXPECT_EQ(list.firstInView(), 1);
}

TEST_F(Lists, TheStricterInViewTestWantsTheRightEdgeInside) {
    List& list = showList(R"(layout="row" size="300 100")", 6);
    // The view now spans 150 to 450. Cells 1 and 4 are each cut in half, but only cell 4 has its
    // right edge outside.
    list.setScrollPosition(150);
    std::string usual, strict;
    for (const auto& cell : list.children()) {
        usual += list.isChildInView(*cell) ? 'x' : '-';
        strict += list.IsChildInView2(*cell) ? 'x' : '-';
    }
    EXPECT_EQ(usual, "-xxxx-");
    EXPECT_EQ(strict, "-xxx--");

    list.setCount(3);
    EXPECT_TRUE(list.IsChildInView2(list.at("2"))) << "a list that fits shows everything";
}

TEST_F(Lists, OfTwoNestedListsOnlyTheOneAlongTheDragMoves) {
    List& outer = show(R"(<list name="outer" size="300" cell="row" count="9"/>)",
                       R"(<list name="row" layout="row" size="300 100" cell="cell" count="9"/>
                          <group name="cell" size="100"/>)")
                      .at<List>("outer");
    drag({250, 250}, {150, 245});
    // The drag began sideways, so the later 245 units upwards must move neither list.
    touch(TouchPhase::Moved, {150, 0});
    EXPECT_NEAR(outer.at<List>("2").scrollPosition(), 100, 0.01);
    EXPECT_EQ(outer.scrollPosition(), 0);

    // The lists go while the finger is still down; the lift and the frames after it must cope with
    // that.
    outer.dispose();
    lift();
    run(1);
}

}  // namespace
