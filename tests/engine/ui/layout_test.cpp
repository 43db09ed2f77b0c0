/*
 * Checks the UI from its XML to its pixels: places, component instances, error messages,
 * controllers, drawn quads and transitions. `show` builds a view from markup for most tests, while
 * `addPackage` with `check` or `create` serves those on packages and mistakes. Expected numbers
 * are in layout units: the root is 1080 high, and its width follows the shape of the window, 1920
 * unless a test resizes it. Changes driven by time or by the scene need `run` or `frame` before
 * they can be seen.
 */
#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/holder.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "engine/ui/text.h"
#include "support/failure.h"
#include "ui_fixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

using Layouts = UiTest;

// The widget's own area carried through its parents' transforms, so shrinking and nesting count;
// comparable between widgets of different groups.
Rect placeOf(const Widget& widget) { return widget.toRoot().bounds(widget.area()); }

TEST_F(Layouts, FollowTheWindowFromFourByThreeToUltraWide) {
    Group& view = show(R"(
        <shape name="corner" right="10" bottom="20" size="100 50"/>
        <shape name="strip" x="100" right="100" cy="0" h="10%"/>
        <shape name="quarter" x="25%+5" y="7" w="50%-20" h="1"/>
        <shape name="panel" size="1800 900" cx="0" cy="0" fit="shrink"/>
        <shape name="moved" x="1" y="1" size="1"/>)");
    view.at("moved").position = {300, 400};

    // The height stays 1080 units, so 1024 by 768 gives 1080 * 4 / 3 = 1440 across, and 1260 by
    // 540 gives 2520.
    for (const auto& [screen, width] : {std::pair{PixelSize{1024, 768}, 1440.0f}, {{1260, 540}, 2520.0f}}) {
        resize(screen);
        EXPECT_EQ(placeOf(view.at("corner")), (Rect{{width - 110, 1010}, {100, 50}}));
        // Both sides are pinned, so the width follows: width - 200. The height is 10% of 1080, and
        // centring puts the top at (1080 - 108) / 2 = 486.
        EXPECT_EQ(placeOf(view.at("strip")), (Rect{{100, 486}, {width - 200, 108}}));
        EXPECT_EQ(placeOf(view.at("quarter")), (Rect{{width / 4 + 5, 7}, {width / 2 - 20, 1}}));
        // `fit="shrink"` scales the panel down to a narrower window, 1800 to 1440, but not up to a
        // wider one.
        EXPECT_NEAR(placeOf(view.at("panel")).size.x, std::min(width, 1800.0f), 0.01);
        EXPECT_NEAR(placeOf(view.at("panel")).centre().x, width / 2, 0.01);
        // A position set by code survives the new layout, where the markup's x and y would have
        // put it back at 1.
        EXPECT_EQ(view.at("moved").position, Vec2(300, 400));
        // The hit test takes window pixels. At 1024 across, 20 pixels are 28 units, which falls
        // inside the corner shape; read as units, the point would miss it.
        EXPECT_EQ(stage().hitTest(Vec2(screen) - 20.0f), &view.at("corner"));
    }
}

TEST_F(Layouts, InstancesOverrideAComponentOfAnotherPackage) {
    addPackage("Kit", R"(<button name="green" size="300 100" title="plain">
        <image name="face" picture="frame" fill="true"/><loader name="icon" size="50"/><text name="title"/></button>)");
    Group& view = show(R"(<instance of="Kit/green" name="a"/>
        <instance of="Kit/green" name="b" w="400" title="买" icon="wide">
            <set child="face" alpha="0.5"/><shape name="badge" right="0" size="10"/></instance>)");

    // What the second instance overrides must not leak into the first, which shares its component.
    EXPECT_EQ(view.at("a").text(), "plain");
    EXPECT_EQ(view.at("b").text(), "买");
    // Only the width was overridden, so the height stays the component's 100, and the filling face
    // follows both.
    EXPECT_EQ(view.at("b/face").size(), Vec2(400, 100));
    EXPECT_EQ(view.at("b/face").alpha, 0.5f);
    // A child added by the instance is laid out in the instance's own size: 400 - 10.
    EXPECT_EQ(view.at("b/badge").position.x, 390);
    // The picture's name belongs to the package in which the instance is written, "Test", not to
    // the component's "Kit".
    EXPECT_EQ(view.at<Image>("b/icon").picture(), Packages::get().picture("Test", "wide"));
    EXPECT_EQ(fatalMessageOf([&] { view.at("b/nothing"); }), R"(the layout "view" has no child "b/nothing")");
}

TEST_F(Layouts, MistakesAreRefusedWithTheirLine) {
    // `pages="2"` is a number of pages, 0 and 1, so "c1:1" is valid below and "c1:2" is not.
    const struct {
        const char* line;
        const char* complaint;
    } cases[] = {
        {R"(<imag/>)", "<imag> is not a widget"},
        {R"(<shape colour="#FFF"/>)", R"(takes no "colour")"},
        {R"(<image picture="gone"/>)", R"(no picture "Bad/gone")"},
        {R"(<instance of="Other/thing"/>)", R"(no component "Other/thing")"},
        {R"(<list cell="gone"/>)", R"(no component "Bad/gone")"},
        {R"(<shape w="half%"/>)", "not a length"},
        {R"(<shape show="c2:0"/>)", R"(no controller "c2")"},
        {R"(<shape show="c1:2"/>)", R"(no page "2")"},
        {R"(<image><when page="c1:1" picture="gone"/></image>)", "no picture"},
        {R"(<text><when page="c1:1" fontSize="9"/></text>)", R"(its own "fontSize")"},
        {R"(<transition name="t"><track of="gone"/></transition>)", R"(no child "gone")"},
        {R"(<button title="x"/>)", R"(no child "title")"},
    };
    for (const auto& c : cases) {
        // The newline puts the mistake on the second line of the file, which the ":2:" in the
        // expected message must name.
        addPackage("Bad",
                   std::string(R"(<group name="view"><controller name="c1" pages="2"/>)") + "\n" + c.line + "</group>");
        // `check` has to find the mistake by itself: no component is created here.
        const std::string message = fatalMessageOf([] { Packages::get().check(); });
        EXPECT_TRUE(message.starts_with("Bad_des.bundle:2: ")) << c.line << ": " << message;
        EXPECT_NE(message.find(c.complaint), std::string::npos) << message;
    }
    addPackage("Bad", R"(<group name="view"><instance of="view"/></group>)");
    EXPECT_NE(fatalMessageOf([] { Packages::get().check(); }).find("holds itself"), std::string::npos);
}

TEST_F(Layouts, AComponentIsRefusedAsSoonAsItBuildsMoreThanItMay) {
    // Components 0 to `depth`, one a line after the first, each of which holds the next as `holds` does.
    const auto chain = [](int depth, const std::string& holds) {
        std::string components = "\n";
        // The inner call writes the next component's number into `holds`, the outer one wraps the
        // result in a group. `fmt::runtime` is needed because that pattern is not known at compile
        // time.
        for (int i = 0; i < depth; ++i)
            components +=
                fmt::format(R"(<group name="c{}">{}</group>)", i, fmt::format(fmt::runtime(holds), i + 1)) + "\n";
        // The last component is empty and ends the chain.
        return components + fmt::format(R"(<group name="c{}"/>)", depth);
    };
    const struct {
        const char* what;
        std::string components;
        const char* complaint;
    } cases[] = {
        {"each holding the next twice, 40 deep", chain(40, R"(<instance of="c{0}"/><instance of="c{0}"/>)"),
         "Bad_des.bundle:2: this builds more than the 10000 widgets that a component may"},
        {"a list of more cells than that", chain(1, R"(<list cell="c{}" count="9998"/>)"),
         "Bad_des.bundle:2: this builds more than the 10000 widgets that a component may"},
        {"each holding the next, 101 deep", chain(100, R"(<instance of="c{}"/>)"),
         "Bad_des.bundle:2: this builds widgets more than 100 deep"},
    };
    // The first case would come to 2^40 widgets, so the refusal must come while building; counting
    // them afterwards would never finish.
    for (const auto& c : cases) {
        addPackage("Bad", c.components);
        EXPECT_EQ(fatalMessageOf([] { Packages::get().create("Bad", "c0"); }), c.complaint) << c.what;
    }
    // The largest cases that are allowed, next to the smallest refused above: 100 deep against
    // 101, and 9997 cells against 9998.
    addPackage("Deep", chain(99, R"(<instance of="c{}"/>)"));
    EXPECT_NO_THROW(Packages::get().create("Deep", "c0"));
    addPackage("Long", chain(1, R"(<list name="cells" cell="c{}" count="9997"/>)"));
    EXPECT_EQ(Packages::get().create("Long", "c0")->at<List>("cells").childCount(), 9997);
}

TEST_F(Layouts, PagesSwitchVisibilityPlaceAndPictureAndBack) {
    // Pages can be named or numbered, even in one list: "c1:ajar,2" means pages 1 and 2.
    Group& view = show(R"(<controller name="c1" pages="shut ajar open"/>
        <group name="box" size="500"><shape name="door" show="c1:ajar,2"/></group>
        <image name="sign" right="0" picture="wide"><when page="c1:open" x="30" picture="frame" alpha="0.5"/></image>)");
    const Image& sign = view.at<Image>("sign");
    EXPECT_FALSE(view.at("box/door").showing());

    view.controller("c1").setPage(2);
    EXPECT_TRUE(view.at("box/door").showing());
    // On this page `x` takes the place of `right`, and the widget takes the size of its new
    // picture, 60 by 60.
    EXPECT_EQ(placeOf(sign), (Rect{{30, 0}, {60, 60}}));
    EXPECT_EQ(sign.alpha, 0.5f);

    view.at("box/door").visible = false;
    view.controller("c1").setPage(1);
    EXPECT_FALSE(view.at("box/door").showing()) << "a page does not show what the game has hidden";
    // Leaving the page brings back the markup's own values: pinned right, 1920 - 200 = 1720, with
    // the first picture.
    EXPECT_EQ(placeOf(sign), (Rect{{1720, 0}, {200, 100}}));
    EXPECT_EQ(sign.alpha, 1);
}

TEST_F(Layouts, AToastGrowsWithItsTextAndANicknameStaysInItsBox) {
    Group& view = show(R"(
        <group name="toast" cx="0" size="300 80" hug="n0" pad="40 10">
            <image name="back" picture="frame" fill="true"/><text name="n0" cx="0" cy="0" maxW="800" text="好"/></group>
        <text name="nick" size="200 40"/>
        <text name="line" x="0" right="0" fontSize="40" text="stretched"/>)");
    // The given size is a minimum: one character with its padding needs less.
    EXPECT_EQ(view.at("toast").size(), Vec2(300, 80));
    EXPECT_EQ(view.at("line").size().y, 50);

    std::string endless;
    for (int i = 0; i < 60; ++i) endless += "球";
    view.at("toast/n0").setText(endless);
    const Rect text = placeOf(view.at("toast/n0"));
    EXPECT_EQ(text.size, Vec2(800, 120));
    // The toast is now the text plus its padding on both sides, 800 + 2 * 40 by 120 + 2 * 10, and
    // the filling picture has followed.
    EXPECT_EQ(placeOf(view.at("toast/back")), (Rect{text.origin - Vec2(40, 10), {880, 140}}));
    EXPECT_EQ(text.centre().x, 960);

    Text& nick = view.at<Text>("nick");
    nick.setText(endless);
    // The drawn text is held to the 200 of its box, yet nearly fills it, and `text()` still
    // returns the whole string.
    EXPECT_LE(nick.textSize().x, 200.5f);
    EXPECT_GT(nick.textSize().x, 170);
    EXPECT_EQ(nick.text(), endless);
}

TEST_F(Layouts, PicturesAreSlicedFittedAndCut) {
    // Clears the stage first, so the indices below count the quads of one widget.
    const auto quadsOf = [&](const std::string& widget) {
        stage().clear();
        show(widget);
        return drawn();
    };
    const auto sliced = quadsOf(R"(<image picture="frame" size="300 100"/>)");
    ASSERT_EQ(sliced.size(), 9u);
    // Nine parts, row by row: 4 is the centre, which stretches, and 8 the bottom right corner,
    // which keeps its 20 by 20.
    EXPECT_EQ(sliced[4].area, (Rect{{20, 20}, {260, 60}}));
    EXPECT_EQ(sliced[8].area, (Rect{{280, 80}, {20, 20}}));

    // The picture is 200 by 100; halved to fit the box, it leaves 25 free above and below.
    EXPECT_EQ(quadsOf(R"(<loader picture="wide" size="100"/>)").at(0).area, (Rect{{0, 25}, {100, 50}}));
    // Tiles of 200 fill 500 as 200, 200 and 100, so the third shows half of the picture.
    EXPECT_EQ(quadsOf(R"(<image picture="wide" tile="true" size="500 100"/>)").at(2).source.size.x, 0.5f);

    const auto cut = quadsOf(R"(<image picture="wide" amount="0.25" from="right" flip="x"/>)").at(0);
    EXPECT_EQ(cut.transform.bounds(cut.area), (Rect{{150, 0}, {50, 100}}));
    // The right quarter of the widget remains, and being flipped it shows the left quarter of the
    // picture.
    EXPECT_EQ(cut.source, (Rect{{0, 0}, {0.25f, 1}}));

    const auto faded = quadsOf(R"(<group alpha="0.5" grey="true"><shape color="#FFF" size="9" alpha="0.5"/>
        <shape size="9"/><shape color="#FFF" size="9" visible="false"/></group>)");
    // The shape without a colour and the hidden one draw nothing. The remaining one has its own
    // alpha times the group's, 0.5 * 0.5.
    ASSERT_EQ(faded.size(), 1u);
    EXPECT_EQ(faded[0].top.a, 0.25f);
    EXPECT_TRUE(faded[0].grey);
}

TEST_F(Layouts, AHolderShowsItsNodeOnlyWhileShownAndTakesItAlong) {
    Group& view = show(R"(<holder name="fx" x="100" y="200" size="100" zoom="3"/>)");
    const Handle<Node> model = &Scene::get().root().addChild("model");
    view.at<Holder>("fx").setContent(*model);
    // The scene's cameras must not see the node; it is drawn as an item of the UI's list instead.
    EXPECT_TRUE(model->parent()->offCamera);
    // The node's origin sits in the middle of the holder, (150, 250), and one unit is `zoom`
    // pixels of layout, hence 153.
    EXPECT_EQ(drawn<DrawList::Model>().at(0).transform * Vec2(1, 0), Vec2(153, 250));

    view.visible = false;
    // Hiding the view reaches the node in the next frame, not at once.
    frame();
    EXPECT_FALSE(model->activeInScene());
    view.visible = true;
    frame();
    EXPECT_TRUE(model->activeInScene());
    view.dispose();
    // The holder owns its content: disposing of the view destroys the node, which empties the
    // handle.
    EXPECT_FALSE(model);
}

class Transitions : public UiTest {
protected:
    // Must stay the first member: the two references below are looked up in it, and members are
    // initialised in the order of declaration.
    Group& view = show(R"(<shape name="a" visible="false"/>
        <transition name="t0"><track of="a">
            <key t="0" alpha="0" visible="true"/><key t="0.5" offset="0 0"/>
            <key t="1" alpha="1" offset="100 0" visible="false" ease="linear"/></track></transition>)");
    Transition& t0 = view.transition("t0");
    Widget& a = view.at("a");
    std::string ended;
};

TEST_F(Transitions, MoveEachPropertyBetweenItsOwnKeysWhileTheGameIsPaused) {
    // Stopping the game's clock shows that transitions run on a time of their own.
    Clock::get().timeScale = 0;
    t0.play([&] { ended += "x"; });
    EXPECT_TRUE(a.visible);
    run(0.75);
    EXPECT_NEAR(a.alpha, 0.75, 1e-4);
    // Alpha has keys at 0 and 1, offset at 0.5 and 1. At 0.75 alpha is three quarters through,
    // offset halfway.
    EXPECT_NEAR(a.offset.x, 50, 1e-2);
    EXPECT_TRUE(a.visible);
    run(0.25);
    EXPECT_FALSE(a.visible);
    EXPECT_EQ(ended, "x");

    t0.loop();
    run(2.25);
    // Two full rounds and a quarter of the third.
    EXPECT_NEAR(a.alpha, 0.25, 1e-4);
    t0.stop();
    // Stopping jumps to the last key instead of staying where it was.
    EXPECT_EQ(a.alpha, 1);
}

TEST_F(Transitions, AReplayKeepsTheEarlierCallbackAndDisposalDropsIt) {
    const Action toss = [&] { ended += "toss "; };
    t0.play(toss);
    run(0.5);
    // Played again while running, it starts from the beginning but keeps the callback it owes.
    // `toss` is then handed over a second time and still runs once.
    t0.play([&] { ended += "tip"; });
    t0.play(toss);
    run(0.9);
    // 1.4 seconds after the first start, but 0.9 after the last, so nothing has ended yet.
    EXPECT_EQ(ended, "");
    run(0.1);
    EXPECT_EQ(ended, "toss tip");

    t0.play(toss);
    view.dispose();
    // Playing after disposal must do no harm and call nothing back.
    t0.play(toss);
    run(2);
    EXPECT_EQ(ended, "toss tip");
}

}  // namespace
