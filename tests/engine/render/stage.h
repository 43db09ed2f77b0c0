// A small scene and an offscreen window, for looking at real pixels.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/test_engine.h"

namespace engine {

using Pixel = std::array<int, 3>;

inline constexpr Pixel kBlackPixel{0, 0, 0}, kWhitePixel{255, 255, 255};
inline constexpr Pixel kRedPixel{255, 0, 0}, kGreenPixel{0, 255, 0}, kBluePixel{0, 0, 255};

inline auto isAbout(Pixel expected, int tolerance = 3) {
    const auto near = [&](int value) {
        return testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance));
    };
    return testing::ElementsAre(near(expected[0]), near(expected[1]), near(expected[2]));
}

/// Red and green above, blue and white below.
inline Bitmap quarters(int side = 64) {
    Bitmap bitmap({side, side});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Pixel colors[] = {kRedPixel, kGreenPixel, kBluePixel, kWhitePixel};
            std::ranges::copy(colors[2 * (2 * y / side) + 2 * x / side], bitmap.at(x, y));
            bitmap.at(x, y)[3] = 255;
        }
    }
    return bitmap;
}

/// The camera looks down on black from y = 20, with +x to the right and +z up; a unit is ten pixels, and the origin is
/// at pixel (100, 100). Templates can use the picture "quarters", and "sliced", the same with a stretching centre.
class Stage : public testing::Test, public TestEngine {
protected:
    Stage() {
        Device::get().screenSize = {200, 200};
        camera = make(R"(<node name="camera" position="0 20 0" rotation="90 0 0"><camera/></node>)").get<Camera>();
        camera->setProjection(orthographic(-10, 10, -10, 10, 1, 100));
    }

    Node& make(const std::string& xml) {
        const std::string png = encodePng(quarters());
        const Bundle::Files files{{"it", xml},
                                  {"quarters.png", png},
                                  {"quarters.picture", R"(<picture size="64"/>)"},
                                  {"sliced.png", png},
                                  {"sliced.picture", R"(<picture size="64" stretchFrom="40" stretchTo="48"/>)"}};
        Bundle bundle(writeBundle("stage.bundle", files));
        return Template(bundle, "it").instantiate();
    }

    void draw(const DrawList& list = {}) {
        if (!window) window.emplace(WindowOptions{.offscreen = true});
        window->renderer().draw(list);
        picture = window->renderer().capture();
    }

    Pixel at(int x, int y) const { return {picture.at(x, y)[0], picture.at(x, y)[1], picture.at(x, y)[2]}; }

    /// How many pixels of a row have a red that is neither full nor none.
    int partlyRedIn(int row) const {
        int count = 0;
        for (int x = 0; x < picture.size.x; ++x) count += at(x, row)[0] > 20 && at(x, row)[0] < 235;
        return count;
    }

    Camera* camera;
    std::optional<Window> window;
    Bitmap picture;
};

}  // namespace engine
