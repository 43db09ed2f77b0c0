#include "match/table/table_model.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "app/wiring.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/test_engine.h"

namespace {

using namespace engine;
using match::kBallHeight;
using match::kBallRadius;

/// A ball that slows down and is drawn into pockets as the game's are.
struct Ball : Component, ContactListener {
    void onTriggerEnter(Collider& other) override {
        const Node& trigger = other.node();
        if (trigger.name == "holesSoundTrigger") ++sounds;
        if (trigger.name == "holesTrigger") node().setActive(false);
        if (trigger.parent()->name != "eachHolesForceTriggers") return;

        body->setFrozenY(false);
        const Vec3 inwards = directionOf(trigger.position() - node().position());
        if (body->speed() < 6) {
            body->addImpulse(inwards * std::clamp(body->speed(), 2.5, 3.1));
        } else if (trigger.name == "Capsule1" || trigger.name == "Capsule4") {
            body->setVelocity(inwards * body->speed());
        }
    }

    /// True while it moves.
    bool slowDown() {
        const double speed = body->speed();
        body->setVelocity(body->velocity() * (speed > 4 ? 0.993 : speed > 2 ? 0.99 : speed > 0.1 ? 0.96 : 0));
        return speed > 0;
    }
    bool potted() const { return !node().active(); }

    RigidBody* body = nullptr;
    int sounds = 0;
};

class TableTest : public testing::Test, public TestEngine {
protected:
    explicit TableTest(int number = 1) {
        app::registerComponents();
        use(number);
    }

    void use(int number) {
        if (table_) table_->destroy();
        table_ = &instantiateBuiltIn("Prefab/table" + std::to_string(number));
    }
    const match::Outline& outline() const { return table_->require<match::TableModel>().outline(); }

    Ball& roll(const Vec3& from, const Vec3& velocity) {
        Node& node = Scene::get().root().addChild("ball");
        node.layer = layerNamed("ballsLayer");
        node.setPosition({from.x, kBallHeight, from.z});
        node.add<SphereCollider>(kBallRadius, ColliderRole::Solid, 0.95);
        Ball& ball = node.add<Ball>();
        ball.body = &node.add<RigidBody>();
        ball.body->gravity = 69.81;
        ball.body->setFrozenY(true);
        ball.body->setVelocity(velocity);
        balls_.push_back(&ball);
        return ball;
    }
    /// False if something still moves after a minute.
    bool settle() {
        for (int step = 0; step < 3000; ++step) {
            if (std::ranges::count_if(balls_, &Ball::slowDown) == 0) return true;
            Physics::get().step();
        }
        return false;
    }
    void clearBalls() {
        for (Ball* ball : std::exchange(balls_, {})) ball->node().destroy();
        Graveyard::get().clear();
    }
    Vec3 freeSpot() const {
        for (;;) {
            const Vec3 spot{Random::get().uniform(-11, 11), 0, Random::get().uniform(-24, 24)};
            if (outline().depthOf(spot) > kBallRadius &&
                !Physics::get().overlapsSphere(spot + kUp * kBallHeight, kBallRadius, layerNamed("ballsLayer")))
                return spot + kUp * kBallHeight;
        }
    }

    Node* table_ = nullptr;
    std::vector<Ball*> balls_;
};

struct EveryTable : testing::WithParamInterface<int>, TableTest {
    EveryTable() : TableTest(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Shipped, EveryTable, testing::Range(1, 8), testing::PrintToStringParamName());

TEST_P(EveryTable, ABallSentAtAnyPartOfAnAimPointDropsThere) {
    const auto& aimPoints = table_->at("AutoHoles").children();
    ASSERT_GE(aimPoints.size(), outline().pockets().size());
    for (const auto& aimPoint : aimPoints) {
        const double radius = aimPoint->require<Collider>().volume().radius;
        for (int sent = 0; sent < 150;) {
            const Vec3 from = freeSpot();
            const Vec3 line = aimPoint->position() - from;
            const Vec3 aim = directionOf(line + glm::cross(directionOf(line), kUp) * (radius * (sent % 3 - 1)));
            const double distance = glm::length(line);
            if (Physics::get().sphereCast(from, kBallRadius, aim, distance - 1.5, layerNamed("tableColLayer")))
                continue;

            const double speed = distance * 0.4 + (sent++ % 2 ? 3 : Random::get().uniform(3, 90));
            const Ball& ball = roll(from, aim * speed);
            ASSERT_TRUE(settle());
            EXPECT_TRUE(ball.potted() && glm::distance(ball.node().position(), aimPoint->position()) < 5)
                << aimPoint->name << " from " << from.x << " " << from.z << " at " << speed;
            EXPECT_EQ(ball.sounds, int(ball.potted()));
            clearBalls();
        }
    }
}

TEST_P(EveryTable, EveryBallEndsOnTheClothOrInAPocket) {
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 16; ++i)
            roll(freeSpot(), directionOfYaw(Random::get().uniform(0, 360)) * Random::get().uniform(0, 200));
        ASSERT_TRUE(settle()) << "round " << round;
        for (const Ball* ball : balls_) {
            if (ball->potted()) continue;
            const Vec3 at = ball->node().position();
            EXPECT_NEAR(at.y, kBallHeight, 0.02) << at.x << " " << at.z;
            EXPECT_GT(outline().depthOf({at.x, 0, at.z}), -0.7) << at.x << " " << at.z;
        }
        clearBalls();
    }
}

TEST_F(TableTest, ABallRollsAlongACushionPastTheSidePocket) {
    const Ball& ball = roll({11, 0, -6}, kForward * 8.0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(ball.node().position().x, 11);
    EXPECT_GT(ball.node().position().z, 6);
}

TEST_F(TableTest, ABallInHandFindsFreeClothOnlyInsideTheCushions) {
    constexpr int kHourglass = 4;
    use(kHourglass);
    const LayerMask cloth = layerNamed("checkBallInHand");
    const struct {
        Vec3 above;
        bool free;
    } cases[] = {
        {{0, 16, 0}, true},    {{10.5, 16, 23.8}, true}, {{5.5, 16, 0}, true},
        {{6.5, 16, 0}, false}, {{10, 16, 0}, false},     {{10, 16, -10}, false},
    };
    for (const auto& c : cases) {
        const auto hit = Physics::get().sphereCast(c.above, kBallRadius, -kUp, 20, cloth | layerNamed("tableColLayer"));
        EXPECT_EQ(hit && hit->collider->layer() == cloth, c.free) << c.above.x << " " << c.above.z;
    }
}

TEST(TableOutline, RefusesWhatCannotBeBuilt) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<corner at="9 9"/><corner at="-9 9"/><corner at="0 -9"/>)", "clockwise"},
        {R"(<corner at="9 9"/><pocket at="0 -40"/><corner at="-9 9"/>)", "no pocket fits"},
        {R"(<pocket at="9 9"/><pocket at="9 6"/><corner at="9 -9"/><corner at="-9 -9"/><corner at="-9 9"/>)",
         "no room"},
    };
    for (const auto& [points, complaint] : cases) {
        const Element data = Element::parse("<table>" + std::string(points) + "</table>", "bad.xml");
        EXPECT_THAT([&] { match::Outline{data}; }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
