/*
 * Draws lists of quads, clips and models into a window and reads pixels back. Much of it concerns
 * what is kept between frames: the backdrop, uploaded textures and decoded pictures, each of which
 * must follow changes and survive being let go. The quartered test picture is red, green, blue and
 * white from top left to bottom right, so one pixel tells which part is shown.
 */
#include "engine/core/errors.h"
#include "engine/render/gl/textures.h"
#include "stage.h"
#include "support/failure.h"

namespace engine {
namespace {

using ListDrawing = Stage;
using Quad = DrawList::Quad;

constexpr Rect kScreen{{0, 0}, {200, 200}};
constexpr Color kRed{1, 0, 0, 1};

TEST_F(ListDrawing, MixesAQuadWithWhatLiesBehind) {
    camera->background = {0, 0, 1, 1};
    const Color halfRed{1, 0, 0, 0.5f};
    const struct {
        const char* what;
        Quad quad;
        Pixel expected;
    } cases[] = {
        {"opaque", {.top = kRed, .bottom = kRed}, kRedPixel},
        {"half", {.top = halfRed, .bottom = halfRed}, {128, 0, 128}},
        {"added", {.top = kRed, .bottom = kRed, .blend = Blend::Add}, {255, 0, 255}},
        {"grey", {.top = kRed, .bottom = kRed, .grey = true}, {76, 76, 76}},
        {"fading downwards", {.top = kRed, .bottom = kClear}, {191, 0, 64}},
    };
    for (auto c : cases) {
        c.quad.area = kScreen;
        draw({{c.quad}});
        // Row 50 is a quarter of the way down, so the fading quad keeps three quarters of its red,
        // 191, and lets through a quarter of the blue, 64. The grey of pure red is about 0.3 of
        // 255.
        EXPECT_THAT(at(100, 50), isAbout(c.expected)) << c.what;
    }
}

TEST_F(ListDrawing, AClipCutsQuadsAndModelsForOneFrameOnly) {
    Node& model = make(R"(<node name="n">
        <node name="near" position="0 0 -30"><mesh shape="box" size="20 200 60" color="#F00" lit="false"/></node>
        <node name="far" position="0 50 0"><mesh shape="box" size="100 100 20" color="#0F0" lit="false" order="1"/></node>
    </node>)");
    model.offCamera = true;
    const Affine centred = Affine::of({100, 100});
    // The clip covers rows 20 to 149, so 19 and 150 are the first rows outside it.
    draw({{DrawList::Clip{{{0, 20}, {200, 130}}}, Quad{.area = kScreen}, DrawList::Model{&model, centred}}});
    EXPECT_EQ(at(100, 19), kBlackPixel);
    EXPECT_EQ(at(100, 150), kBlackPixel);
    EXPECT_EQ(at(100, 50), kRedPixel) << "the nearer box, though painted first";
    // The far box is centred 50 above the middle and covers rows 0 to 99 and columns 50 to 149.
    // Were y to point down, it would lie in the lower half.
    EXPECT_EQ(at(70, 50), kGreenPixel) << "y is up";
    EXPECT_EQ(at(70, 140), kWhitePixel);

    draw({{DrawList::Model{&model, centred, 0.5f}}});
    // Row 10 was cut off in the frame before, so colour here shows that the clip has ended.
    EXPECT_THAT(at(70, 10), isAbout({0, 128, 0}));
}

TEST_F(ListDrawing, AKeptBackdropShowsNothingOfEarlierFrames) {
    const Texture first(encodePng(quarters())), second(encodePng(quarters(1)));
    Quad backdrop{.texture = &first, .area = kScreen};
    // The white quad covers the pixel checked below; the next frame has the same backdrop alone
    // and must show it clean again.
    draw({{backdrop, Quad{.area = {{150, 0}, {50, 50}}}}});
    draw({{backdrop}});
    EXPECT_EQ(at(170, 30), kGreenPixel);

    // The same texture and area, but only the bottom left quarter as source, so a backdrop
    // compared by texture alone would stay green.
    backdrop.source = {{0, 0.5f}, {0.5f, 0.5f}};
    draw({{backdrop}});
    EXPECT_EQ(at(170, 30), kBluePixel);
    backdrop.texture = &second;
    draw({{backdrop}});
    EXPECT_EQ(at(170, 30), kRedPixel);
}

TEST_F(ListDrawing, ABackdropIsPaintedAgainAfterAFrameWithoutOne) {
    const Texture picture(encodePng(quarters()));
    const Quad backdrop{.texture = &picture, .area = kScreen};
    draw({{backdrop}});
    // Leaves the rest of the screen black, at both of the pixels checked afterwards. The third
    // frame must therefore paint the backdrop again, though it equals that of the first.
    draw({{Quad{.area = {{0, 0}, {50, 50}}}}});
    draw({{backdrop}});
    EXPECT_EQ(at(170, 30), kGreenPixel);
    EXPECT_EQ(at(30, 170), kBluePixel);
}

TEST_F(ListDrawing, AGreyPictureIsWhiteOfItsOpacityAndFollowsEdits) {
    camera->background = {0, 0, 1, 1};
    constexpr int kSide = 64;
    constexpr std::uint8_t kHalf = 128, kFull = 255;
    // With one channel, each byte is the opacity of white: 128 over blue gives half red, half
    // green and full blue.
    Texture page(Bitmap({kSide, kSide}, 1));
    std::ranges::fill(page.edit(0, kSide).pixels, kHalf);
    const DrawList list{{Quad{.texture = &page, .area = kScreen}}};
    draw(list);
    EXPECT_THAT(at(100, 100), isAbout({kHalf, kHalf, kFull}));

    // The rows named, 32 up to but not including 64, are just those the fill writes. Screen row 50
    // falls on picture row 16, which is unchanged, and 150 on row 48.
    Bitmap& pixels = page.edit(kSide / 2, kSide);
    std::fill(pixels.at(0, kSide / 2), pixels.pixels.data() + pixels.pixels.size(), kFull);
    draw(list);
    EXPECT_THAT(at(100, 50), isAbout({kHalf, kHalf, kFull}));
    EXPECT_EQ(at(100, 150), kWhitePixel);
}

TEST_F(ListDrawing, AFinePatternShrinksToEvenGrey) {
    const auto stripes = [](PixelSize size) {
        Bitmap bitmap(size);
        // i / 4 is the pixel, so all four bytes of a pixel agree: two pixels of opaque white, then
        // two of clear black. On average that is half white.
        for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = i / 4 % 4 < 2 ? 255 : 0;
        return bitmap;
    };
    const auto shown = [](const Texture& texture, Rect area) {
        return DrawList{{Quad{.texture = &texture, .area = area}}};
    };
    const struct {
        const char* what;
        Texture texture;
        bool largeFirst;
    } cases[] = {
        {"a file", Texture(encodePng(stripes({64, 64}))), false},
        {"a file of odd size", Texture(encodePng(stripes({67, 61}))), false},
        {"a file shown large before", Texture(encodePng(stripes({64, 64}))), true},
        {"pixels shown large before", Texture(stripes({64, 64})), true},
    };
    for (const auto& c : cases) {
        // Enlarged first, so the texture is already in use at a size that needs no shrinking.
        // Drawn small afterwards, nearly six of its pixels fall on each one of the screen, and
        // picking single ones would give black or white.
        if (c.largeFirst) draw(shown(c.texture, kScreen));
        draw(shown(c.texture, {{0, 0}, {11, 11}}));
        for (int x = 0; x < 11; ++x) EXPECT_THAT(at(x, 5), isAbout({128, 128, 128}, 10)) << c.what;
    }
}

TEST_F(ListDrawing, PicturesNewToAFrameAreDecodedTogether) {
    std::vector<Texture> pictures;
    for (int side : {8, 16, 32, 64}) pictures.emplace_back(encodePng(quarters(side)));
    DrawList list;
    // The list points into the vector, so it is filled only once the vector has stopped growing
    // and moving its elements.
    for (size_t i = 0; i < pictures.size(); ++i)
        list.items.emplace_back(Quad{.texture = &pictures[i], .area = {{50.0f * float(i), 0}, {50, 50}}});
    draw(list);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(at(50 * i + 10, 10), kRedPixel);
        EXPECT_EQ(at(50 * i + 40, 40), kWhitePixel);
    }

    const Texture sound(encodePng(quarters())), damaged("not a picture");
    // One damaged picture fails the whole draw, even beside a good one.
    EXPECT_THROW(draw({{Quad{.texture = &sound, .area = kScreen}, Quad{.texture = &damaged, .area = kScreen}}}),
                 ContentError);
}

TEST_F(ListDrawing, TexturesFollowEditsAndOutliveTheWindow) {
    Texture page(quarters());
    auto file = std::make_unique<Texture>(encodePng(quarters()));
    // Drawn before the page so that it takes its name in GL first, the name that the page is given
    // when it is the first to be drawn in a new window.
    draw({{Quad{.texture = file.get(), .area = kScreen}}});
    const DrawList list{{Quad{.texture = &page, .area = {{0, 0}, {64, 64}}}}};
    draw(list);
    // Adds green to one red pixel, which turns yellow. The end of the rows named is not included,
    // so this is row 10 alone.
    page.edit(10, 11).at(5, 10)[1] = 255;
    draw(list);
    EXPECT_THAT(at(5, 10), isAbout({255, 255, 0}));

    // What was uploaded goes with the window, so the next draw must send the page again from its
    // pixels, with the edit in them.
    window.reset();
    draw(list);
    // Its old name in GL now belongs to another texture.
    file.reset();
    draw(list);
    EXPECT_THAT(at(5, 10), isAbout({255, 255, 0}));
    EXPECT_THAT(at(50, 10), isAbout(kGreenPixel));
}

TEST_F(ListDrawing, PicturesLongUnusedAreLetGoAndDecodedAgainWhenDrawn) {
    constexpr int kSide = 1024;
    constexpr size_t kBytes = size_t(kSide) * kSide * 4;
    // Each picture takes 4 MiB, and there are three more than the budget for unused ones holds, so
    // some must go once only the page is drawn.
    constexpr int kPictures = int(gl::Textures::kUnusedBudget / kBytes) + 3;
    std::vector<std::unique_ptr<Texture>> pictures;
    for (int i = 0; i < kPictures; ++i) pictures.push_back(std::make_unique<Texture>(encodePng(quarters(kSide))));
    Texture page(quarters());

    // The first is shown for longer, as the home screen is before the brief screens that lead to a match.
    draw({{Quad{.texture = pictures.front().get(), .area = kScreen}}});
    // Starts with the first again, which makes two frames for it and one for each of the others.
    for (const auto& picture : pictures) draw({{Quad{.texture = picture.get(), .area = kScreen}}});
    draw({{Quad{.texture = &page, .area = kScreen}}});
    // An id of 0 means that the texture has nothing in GL at present.
    EXPECT_NE(pictures.front()->gpu->id, 0u) << "shown in the most frames, though the longest unused";
    EXPECT_EQ(pictures[1]->gpu->id, 0u) << "of those shown once, the longest unused";
    EXPECT_NE(pictures.back()->gpu->id, 0u) << "the last, which the budget still allows";
    EXPECT_NE(page.gpu->id, 0u) << "pixels that were not decoded cannot be decoded again";

    draw({{Quad{.texture = pictures[1].get(), .area = kScreen}}});
    EXPECT_EQ(at(50, 50), kRedPixel);
    EXPECT_EQ(at(150, 150), kWhitePixel);
}

TEST(ImageFiles, KeepHalfTransparentPixelsAndRefuseOtherBytes) {
    Bitmap bitmap({2, 1});
    bitmap.pixels = {100, 50, 0, 128, 1, 2, 3, 255};
    // The half transparent pixel comes back as 100, 50, 0 and not halved by its opacity.
    EXPECT_EQ(decodeImage(encodePng(bitmap)).value().pixels, bitmap.pixels);
    EXPECT_FALSE(decodeImage("not a picture"));
}

TEST(Window, WithoutGlIsOneClearError) {
    // SDL's dummy driver offers no OpenGL. The setting holds for the whole process, so it is
    // removed again for tests that open a window later.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_THAT(fatalMessageOf([] { Window window({}); }), testing::StartsWith("cannot open a window with OpenGL ES"));
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace engine
