/*
 * Builds small scenes from XML, draws them and checks colours in the captured window. `draw`
 * renders and stores the capture that `at` and `partlyRedIn` read, so a change to a node shows in
 * the pixels once `draw` has run again. While the window is 200 by 200, world x and z land on
 * pixel (100 + 10x, 100 - 10z); tests that resize it work to another scale.
 */
#include "engine/render/drawable.h"
#include "stage.h"

namespace engine {
namespace {

using SceneDrawing = Stage;

TEST_F(SceneDrawing, ShowsAPictureUprightAndOnlyWhatTheCameraMaySee) {
    Node& node =
        make(R"(<node name="n" layer="props"><mesh shape="quad" size="10" picture="quarters" lit="false"/></node>)");
    draw();
    EXPECT_THAT(at(75, 75), isAbout(kRedPixel));
    EXPECT_THAT(at(125, 75), isAbout(kGreenPixel));
    EXPECT_THAT(at(75, 125), isAbout(kBluePixel));

    // Four separate ways to hide the quad. The last leaves the camera with the default layer,
    // which "props" is not in. `show(true)` undoes one before the next is tried, so a black pixel
    // is owed to a single switch.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { node.setActive(on); },
        [&](bool on) { node.offCamera = !on; },
        [&](bool on) { node.get<Drawable>()->setEnabled(on); },
        [&](bool on) { camera->layers = on ? kAllLayers : kDefaultLayer; },
    };
    for (const auto& show : switches) {
        show(false);
        draw();
        EXPECT_EQ(at(75, 75), kBlackPixel);
        show(true);
    }
}

TEST_F(SceneDrawing, ABallReadsTheSameFromBothSidesAndRolls) {
    Node& ball = make(R"(<node name="ball"><sphere radius="5" picture="quarters" gloss="0"/></node>)");
    const auto topRightWhenTurned = [&](Vec3 angles) {
        ball.setLocalEuler(angles);
        draw();
        return at(112, 88);
    };
    EXPECT_THAT(topRightWhenTurned({90, 0, 0}), isAbout(kGreenPixel, 30));
    EXPECT_THAT(topRightWhenTurned({-90, 180, 0}), isAbout(kGreenPixel, 30));
    EXPECT_THAT(topRightWhenTurned({90, 90, 0}), isAbout(kRedPixel, 30));
    // This pixel is 4 units right and 4 up, 5.66 from the centre: beyond the radius of 5 but
    // inside the square around it.
    EXPECT_EQ(at(140, 60), kBlackPixel) << "the corner of its square";
}

TEST_F(SceneDrawing, StillThingsHideASinkingBallAndFollowChanges) {
    Node& cloth =
        make(R"(<node name="cloth"><mesh shape="quad" size="20" color="#0F0" lit="false" still="true"/></node>)");
    Node& ball = make(R"(<node name="ball" position="0 -4 0"><sphere radius="5" color="#F00" gloss="0"/></node>)");
    draw();
    // The centre is 4 below the cloth and the radius is 5, so the cap's radius is sqrt(25 - 16) =
    // 3. Pixel 80 is 2 units out and shows the ball, pixel 60 is 4 out and shows cloth.
    EXPECT_THAT(at(80, 100), isAbout(kRedPixel, 30)) << "a cap of radius 3 shows";
    EXPECT_THAT(at(60, 100), isAbout(kGreenPixel));

    ball.setLocalPosition({0, -6, 0});
    cloth.get<Drawable>()->color = {0, 0, 1, 1};
    draw();
    EXPECT_THAT(at(80, 100), isAbout(kBluePixel));

    Device::get().screenSize = {300, 100};
    draw();
    EXPECT_THAT(at(299, 99), isAbout(kBluePixel));
}

TEST_F(SceneDrawing, EdgesAreSmoothWithoutMultisampling) {
    const char* shapes[] = {
        R"(<mesh shape="quad" size="4 30" lit="false" still="true"/>)",
        R"(<mesh shape="lathe" profile="-15 0.4 15 0.3" lit="false"/>)",
    };
    for (const std::string shape : shapes) {
        Node& node = make(R"(<node name="n" rotation="0 8 0">)" + shape + "</node>");
        draw();
        int partly = 0;
        for (int row = 50; row < 150; ++row) partly += partlyRedIn(row);
        EXPECT_THAT(at(100, 100), isAbout(kWhitePixel)) << shape;
        // Two slanted edges over 100 rows make about 200 crossings. Hard edges would leave the
        // count near 0, and a wide smear would pass 300.
        EXPECT_GT(partly, 120) << shape;
        EXPECT_LT(partly, 300) << shape;
        node.destroy();
    }
}

TEST_F(SceneDrawing, AShadowFallsAwayFromTheLightAndFadesAsItsCasterLeaves) {
    camera->background = kWhite;
    make(R"(<node name="lamp" rotation="45 90 0"><light/></node>)");
    Node& caster = make(R"(<node name="n" position="0 3 0"><softShadow plane="1" radius="2" fade="2"/></node>)");
    draw();
    // Light at 45 degrees shifts the shadow by the caster's height above the plane: 3 - 1 = 2
    // units. Its centre is then at pixel 120 and its edge, 2 units on, at 140.
    EXPECT_THAT(at(130, 100), isAbout({128, 128, 128}));
    EXPECT_THAT(at(140, 100), isAbout({195, 195, 195}, 15)) << "its blurred edge";
    EXPECT_EQ(at(90, 100), kWhitePixel);

    caster.setLocalPosition({0, 2, 0});
    draw();
    // At half the height the darkening halves too, from 127 below white to 64.
    EXPECT_THAT(at(110, 100), isAbout({191, 191, 191}));
}

TEST_F(SceneDrawing, BlurSoftensTheSceneButNotTheUi) {
    Device::get().screenSize = {720, 720};
    make(R"(<node name="n"><mesh shape="quad" size="10" lit="false"/></node>)");
    Blur& blur = camera->node().add<Blur>();
    const DrawList list{{DrawList::Quad{.area = {{100, 0}, {50, 50}}}}};
    draw(list);
    EXPECT_GT(partlyRedIn(360), 20);
    // Row 25 crosses the quad of the draw list, far above the blurred one, which starts at row
    // 180.
    EXPECT_EQ(partlyRedIn(25), 0);

    blur.setEnabled(false);
    draw(list);
    EXPECT_EQ(partlyRedIn(360), 0);
}

TEST_F(SceneDrawing, ATextureKeepsTheMomentAtWhichItWasRendered) {
    Node& model = make(R"(<node name="n" position="0 500 5"><sprite picture="quarters" size="4"/></node>)");
    Camera& own = make(R"(<node name="c" position="0 500 0"><camera fieldOfView="90"/></node>)").require<Camera>();
    const auto texture = own.renderToTexture({100, 100});
    EXPECT_EQ(Camera::main(), camera);
    camera->background = {1, 1, 0, 1};
    const DrawList list{{DrawList::Quad{.texture = texture.get(), .area = {{0, 0}, {100, 100}}}}};

    own.render();
    // The model goes after the texture was rendered, so the next draw must still show it; it
    // disappears with the second `own.render()`.
    model.setActive(false);
    draw(list);
    EXPECT_THAT(at(40, 40), isAbout(kRedPixel));
    EXPECT_THAT(at(40, 60), isAbout(kBluePixel));
    EXPECT_THAT(at(10, 10), isAbout({255, 255, 0})) << "transparent around the model";

    own.render();
    draw(list);
    EXPECT_THAT(at(40, 40), isAbout({255, 255, 0}));
}

TEST_F(SceneDrawing, LinesKeepTheirPicturesProportionsWhenStretched) {
    make(R"(<node name="lines" position="0 0 -8" scale="1 1 16">
              <node name="a" position="-5 0 0"><sprite picture="sliced" size="4 1" pivot="0.5 1" facing="up"/></node>
              <node name="b"><sprite picture="quarters" size="4 1" pivot="0.5 1" facing="up" repeat="true"/></node>
            </node>)");
    draw();
    // The 4 units of width stand for 64 picture pixels, so the 32 red rows take 2 units, rows 20
    // to 40. Plain stretching over 16 units would move the border to row 100.
    EXPECT_THAT(at(40, 35), isAbout(kRedPixel));
    EXPECT_THAT(at(40, 45), isAbout(kBluePixel));
    // A repeated copy is as long as it is wide, 40 pixels, so four of them fill rows 20 to 180.
    for (int top = 20; top < 180; top += 40) {
        EXPECT_THAT(at(90, top + 10), isAbout(kRedPixel));
        EXPECT_THAT(at(90, top + 30), isAbout(kBluePixel));
    }
}

}  // namespace
}  // namespace engine
