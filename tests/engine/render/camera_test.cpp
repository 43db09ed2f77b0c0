/*
 * Checks world points against the viewport in both directions, and which of two cameras is the
 * main one as they are switched off and destroyed.
 */
#include "stage.h"

namespace engine {
namespace {

class Cameras : public Stage {
protected:
    /// As over the table: screen right is -z, screen up is +x.
    Camera& overhead = make(R"(<node name="top" position="0 10 0" rotation="90 90 0">
                                 <camera fieldOfView="90" fitAspect="2"/></node>)")
                           .require<Camera>();
};

TEST_F(Cameras, KeepTheirHeightOnWideScreensAndTheirWidthOnNarrowOnes) {
    const struct {
        PixelSize screen;
        Vec3 viewport;
    } cases[] = {{{200, 100}, {1, 0.75, 10}}, {{400, 100}, {0.75, 0.75, 10}}, {{100, 100}, {1, 0.625, 10}}};
    // The point is 10 deep, 20 to the right and 5 up. At 2:1 the view there reaches 20 sideways
    // and 10 upwards, giving 1 and 0.75. At 4:1 it reaches 40 sideways, giving 0.75; at 1:1 it
    // reaches 20 upwards, giving 0.625.
    for (const auto& c : cases) {
        Device::get().screenSize = c.screen;
        EXPECT_LT(glm::distance(overhead.worldToViewport({5, 0, -20}), c.viewport), 1e-9) << c.screen.x;
    }
}

TEST_F(Cameras, ARayThroughAPointsImageMeetsThePoint) {
    const Vec3 point{3, -2, 4};
    for (const Camera* seeing : {camera, &overhead}) {
        const Ray ray = seeing->rayThrough(Vec2(seeing->worldToViewport(point)));
        EXPECT_LT(glm::distance(ray.origin + ray.direction * glm::distance(ray.origin, point), point), 1e-4);
    }
}

TEST_F(Cameras, TheMainOneIsTheLastToStartThatStillRuns) {
    EXPECT_EQ(Camera::main(), &overhead);
    overhead.setEnabled(false);
    EXPECT_EQ(Camera::main(), camera);
    camera->node().destroy();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
