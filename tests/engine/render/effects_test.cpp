/*
 * Plays particles and keyed animations for set spans of time, then checks the pixels drawn, the
 * nodes' places and the particles themselves. The last are read from the meshes the camera
 * gathers, so they can be counted even where they overlap on the screen.
 */
#include "engine/core/random.h"
#include "stage.h"
#include "support/failure.h"

namespace engine {
namespace {

class Effects : public Stage {
protected:
    /// The centres, in the world, of the particles that the camera sees.
    std::vector<Vec3> particles() const {
        std::vector<Vec3> centres;
        for (const Figure& figure : camera->shoot().figures) {
            const auto& corners = std::get<Figure::Surface>(figure.form).mesh->vertices;
            // Every four vertices are one particle; the first and fourth are opposite corners, so
            // their midpoint is its centre.
            for (size_t i = 0; i < corners.size(); i += 4)
                centres.push_back(figure.matrix *
                                  glm::dvec4((corners[i].position + corners[i + 3].position) / 2.0f, 1));
        }
        return centres;
    }
};

TEST_F(Effects, ABurstFliesAcrossTheScreenDiesAndStartsAgain) {
    Random::get().seed(1);
    Node& node = make(R"(<node name="n" scale="2">
        <particles burst="3" life="1.5" direction="90" spread="0" speed="3" gravity="4" colors="#F00 #F00 #F00 #00F"/></node>)");
    run(1);
    draw();
    // In one second speed 3 and gravity 4 lead 3 right and 2 down. The node's scale doubles that
    // to 6 and 4, or 60 and 40 pixels from the middle at ten to a unit.
    EXPECT_THAT(at(160, 140), isAbout(kRedPixel, 20));
    EXPECT_EQ(particles().size(), 3);
    run(1);
    EXPECT_TRUE(particles().empty());

    node.setActive(false);
    node.setActive(true);
    EXPECT_EQ(particles().size(), 3);
    // Equal to the first number of a fresh stream with the same seed, so the particles have drawn
    // none from the shared one.
    EXPECT_EQ(Random::get().bits(), RandomStream(1).bits()) << "the game's chance is untouched";
}

TEST_F(Effects, AStreamKeepsItsRateUntilItsDurationIsUp) {
    make(R"(<node name="n"><particles rate="10" life="1" duration="2"/></node>)");
    run(1.55);
    // Those born in the last second are alive, ten of them. By 2.55 seconds births have stopped at
    // 2, which leaves the five born since 1.55.
    EXPECT_EQ(particles().size(), 10);
    run(1);
    EXPECT_EQ(particles().size(), 5);
}

TEST_F(Effects, ATrailStaysWhereItsNodePassedAndEndsWhenThatRests) {
    Node& node = make(R"(<node name="n"><particles rate="10" life="1" trail="true"/></node>)");
    for (int i = 1; i <= 33; ++i) {
        frame();
        // Ten units a second at ten particles a second sets one down at each whole unit: 1, 2, 3
        // and so on.
        node.setLocalPosition({i * kFrame * 10, 0, 0});
    }
    const auto trail = particles();
    ASSERT_EQ(trail.size(), 5);
    for (size_t i = 0; i < trail.size(); ++i) EXPECT_NEAR(trail[i].x, double(i + 1), 1e-4);
    // Longer than a life, so any particle found now would have been born after the node came to
    // rest.
    run(1.1);
    EXPECT_TRUE(particles().empty());
}

TEST_F(Effects, AnAnimationRunsEachPropertyThroughItsOwnKeys) {
    // A handle rather than a reference, since the "destroy" ending removes the node and the test
    // then asks whether it is gone.
    const auto animated = [&](const std::string& end) -> Handle<Node> {
        return &make(R"(<node name="n"><animation end=")" + end + R"(">
            <key time="0" position="0 0 0" opacity="0"/><key time="0.2" scale="2"/>
            <key time="1" position="4 0 0" opacity="1"/></animation>
            <node name="below"><sprite size="1" facing="camera"/></node></node>)");
    };
    const auto looping = animated("loop");
    run(0.5);
    draw();
    // Halfway, x is 2 and the opacity a half, hence the grey. The sprite reaches from 110 to 130
    // only because its scale holds at 2 after that property's last key; unscaled it would end at
    // 125.
    EXPECT_THAT(at(127, 100), isAbout({128, 128, 128}, 6));

    const auto staying = animated("stay"), hiding = animated("hide"), vanishing = animated("destroy");
    run(1.25);
    // 1.75 seconds after its start it is three quarters through its second round, and so at 3 of
    // 4.
    EXPECT_NEAR(looping->localPosition().x, 3, 0.1);
    EXPECT_EQ(staying->localPosition().x, 4);
    EXPECT_FALSE(vanishing);
    EXPECT_FALSE(hiding->active());
    hiding->setActive(true);
    EXPECT_EQ(hiding->localPosition().x, 0);
}

TEST_F(Effects, MalformedComponentsAreRefusedWithTheirLine) {
    const char* components[] = {
        R"(<particles rate="0"/>)",
        R"(<particles burst="1000000000"/>)",
        R"(<particles rate="1000000000" life="1"/>)",
        R"(<particles burst="1" colors="red"/>)",
        R"(<animation><key time="1"/><key time="0.5"/></animation>)",
        R"(<mesh shape="lathe" profile="0 1 2"/>)",
        R"(<sprite picture="missing"/>)",
    };
    for (const std::string component : components) {
        EXPECT_THAT(fatalMessageOf([&] { make("<node name='n'>\n" + component + "</node>"); }),
                    testing::HasSubstr("it:2"))
            << component;
    }
}

}  // namespace
}  // namespace engine
