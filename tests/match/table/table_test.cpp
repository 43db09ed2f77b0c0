/*
 * Rolls balls over the built-in tables in the real physics, with no match running, and looks at
 * where they end. The fixture instantiates a table and wires its pockets; roll() adds a ball,
 * settle() slows and steps until nothing moves, and clearBalls() makes room for the next attempt.
 * Ball notes the triggers it enters, which is how the tests learn of pots, sounds and mouths. Some
 * tests step the physics directly or cast spheres instead, and the last one checks which table
 * outlines are refused.
 */
#include "match/table/table_model.h"

#include <fmt/core.h>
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
#include "match/balls/pockets.h"
#include "support/test_engine.h"

namespace {

using namespace engine;
using match::atHeight;
using match::kBallHeight;
using match::kBallRadius;

/// A ball that slows down as the game's do, and that the table's own mouths draw into the pockets. They take it for the
/// cue ball by its name, which the pot triggers leave alone, so no match need be running: it sees to its own pot.
struct Ball : Component, ContactListener {
    // Tells the triggers apart by node name. A pot switches the ball's own node off, which is what
    // potted() reads, and the position stays where it dropped.
    void onTriggerEnter(Collider& other) override {
        const Node& trigger = other.node();
        if (trigger.name == "holesSoundTrigger") ++sounds;
        if (trigger.name == "holesTrigger") node().setActive(false);
        // The moving body hears of it first, before the mouth has done anything.
        if (trigger.parent()->name == "eachHolesForceTriggers" && !mouth) {
            mouth = &trigger;
            atMouth = node().position();
            velocityAtMouth = body->velocity();
        }
    }

    /// True while it moves.
    bool slowDown() {
        // Measured before the slowing, so the call that brings a ball to rest still returns true
        // and the next one returns false. The factors apply per step: 3 becomes 2.97, and 0.1 or
        // less becomes 0.
        const double speed = body->speed();
        body->setVelocity(body->velocity() * (speed > 4 ? 0.993 : speed > 2 ? 0.99 : speed > 0.1 ? 0.96 : 0));
        return speed > 0;
    }
    bool potted() const { return !node().active(); }

    RigidBody* body = nullptr;
    int sounds = 0;
    /// The first mouth that it entered, where, and how fast.
    const Node* mouth = nullptr;
    // Both hold meaningful values once mouth is set.
    Vec3 atMouth{};
    Vec3 velocityAtMouth{};
};

class TableTest : public testing::Test, public TestEngine {
protected:
    explicit TableTest(int number = 1) {
        // The component types are registered before the first table is instantiated.
        app::registerComponents();
        use(number);
    }

    // Replaces the current table, if there is one, so a test can switch from the table that the
    // constructor set up.
    void use(int number) {
        if (table_) table_->destroy();
        table_ = &instantiateBuiltIn("Prefab/table" + std::to_string(number));
        match::wirePockets(*table_);
    }
    const match::Outline& outline() const { return table_->require<match::TableModel>().outline(); }

    // The height in from is ignored. The ball is remembered in balls_, which settle() and
    // clearBalls() work through, and the reference is good until clearBalls().
    Ball& roll(const Vec3& from, const Vec3& velocity) {
        Node& node = Scene::get().root().addChild("cueBall");
        node.layer = layerNamed("ballsLayer");
        node.setPosition({from.x, kBallHeight, from.z});
        node.add<SphereCollider>(kBallRadius, ColliderRole::Solid, 0.95);
        Ball& ball = node.add<Ball>();
        ball.body = &node.add<RigidBody>();
        ball.body->gravity = 69.81;
        // Keeps the ball level despite gravity until a pocket's mouth releases it.
        ball.body->setFrozenY(true);
        ball.body->setVelocity(velocity);
        balls_.push_back(&ball);
        return ball;
    }
    /// False if something still moves after a minute.
    bool settle() {
        for (int step = 0; step < 3000; ++step) {
            // Counts instead of asking whether one still moves, because slowDown() has to run on
            // each ball in each step; a search that stops at the first hit would leave the rest
            // unslowed.
            if (std::ranges::count_if(balls_, &Ball::slowDown) == 0) return true;
            Physics::get().step();
        }
        return false;
    }
    void clearBalls() {
        for (Ball* ball : std::exchange(balls_, {})) ball->node().destroy();
        // Done at once, before new balls are placed.
        Graveyard::get().clear();
    }
    // Draws spots until one lies at least a ball's radius inside the outline and clear of other
    // balls. There is no limit on the tries, so a table without room would keep it looping.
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
// The upper end is excluded, so these are tables 1 to 7.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryTable, testing::Range(1, 8), testing::PrintToStringParamName());

TEST_P(EveryTable, ABallSentAtAnyPartOfAnAimPointDropsThere) {
    const auto& aimPoints = table_->at("AutoHoles").children();
    // A pocket may have more than one aim point, hence no test for equality.
    ASSERT_GE(aimPoints.size(), outline().pockets().size());
    for (const auto& aimPoint : aimPoints) {
        const double radius = aimPoint->require<Collider>().volume().radius;
        // Counts balls actually rolled; a blocked line is drawn again without using up an attempt.
        for (int sent = 0; sent < 150;) {
            const Vec3 from = freeSpot();
            const Vec3 line = aimPoint->position() - from;
            // sent % 3 - 1 runs through -1, 0 and 1, which aims at one edge of the aim point, its
            // centre and the other edge.
            const Vec3 aim = directionOf(line + glm::cross(directionOf(line), kUp) * (radius * (sent % 3 - 1)));
            const double distance = glm::length(line);
            // The cast ends 1.5 short of the aim point, so what stands right beside the pocket
            // does not rule the line out.
            if (Physics::get().sphereCast(from, kBallRadius, aim, distance - 1.5, layerNamed("tableColLayer")))
                continue;

            // Above speed 4 a ball loses 0.007 of its speed per step of a fiftieth of a second,
            // about 0.35 for each unit travelled. With 0.4 per unit plus 3 it arrives with about 3
            // left: over 20 units it starts at 11 and needs 7. Odd attempts use this slowest pace,
            // even ones a random one above it.
            const double speed = distance * 0.4 + (sent++ % 2 ? 3 : Random::get().uniform(3, 90));
            const Ball& ball = roll(from, aim * speed);
            ASSERT_TRUE(settle());
            // The distance makes sure that it dropped at this aim point and not in some other
            // pocket.
            EXPECT_TRUE(ball.potted() && glm::distance(ball.node().position(), aimPoint->position()) < 5)
                << aimPoint->name << " from " << from.x << " " << from.z << " at " << speed;
            // One sound for a pot and none without, so a trigger entered twice would show.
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
            // Depth is negative outside the outline; up to 0.7 is allowed there, as a ball may
            // come to rest in the opening of a pocket.
            EXPECT_GT(outline().depthOf({at.x, 0, at.z}), -0.7) << at.x << " " << at.z;
        }
        clearBalls();
    }
}

TEST_F(TableTest, ABallRollsAlongACushionPastTheSidePocket) {
    const Ball& ball = roll({11, 0, -6}, kForward * 8.0);
    ASSERT_TRUE(settle());
    // Exact equality works because the ball moves along z alone; the slightest push from the
    // pocket would change x.
    EXPECT_EQ(ball.node().position().x, 11);
    EXPECT_GT(ball.node().position().z, 6);
}

TEST_F(TableTest, APocketsMouthTurnsAFastBallIntoASidePocketAndNudgesASlowOneIntoAny) {
    // Each ball runs along an axis, so that its speed is exact, and passes beside the mouth's centre.
    const struct {
        const char* what;
        const char* mouth;
        Vec3 along, aside;
        double speed;
        /// The push towards the pocket that a slow ball gets on top of its velocity.
        double nudge;
        /// A fast ball's velocity becomes its speed towards the pocket.
        bool turned;
    } cases[] = {
        {"fast into a side pocket: turned inwards", "Capsule1", kRight, {0, 0, 0.9}, 6.0, 0, true},
        {"just too slow for a side pocket: the strongest push", "Capsule1", kRight, {0, 0, 0.9}, 5.99, 3.1, false},
        {"slow into a side pocket: the weakest push", "Capsule4", -kRight, {0, 0, -0.9}, 1, 2.5, false},
        {"fast into a corner: left alone", "Capsule0", kForward, {-1.4, 0, 0}, 6.0, 0, false},
        {"just too slow for a corner: the strongest push", "Capsule0", kForward, {-1.4, 0, 0}, 5.99, 3.1, false},
        {"very fast into a corner: left alone", "Capsule3", -kForward, {1.4, 0, 0}, 10, 0, false},
    };
    for (const auto& c : cases) {
        const std::string what = fmt::format("{} ({} at {})", c.what, c.mouth, c.speed);
        const Node& mouth = table_->at(std::string("eachHolesForceTriggers/") + c.mouth);
        Ball& ball = roll(mouth.position() + c.aside - c.along * 5.0, c.along * c.speed);
        // Steps without slowDown(), so the ball meets the mouth at exactly its starting speed, and
        // stops at the step in which it enters.
        for (int step = 0; step < 500 && !ball.mouth; ++step) Physics::get().step();
        ASSERT_EQ(ball.mouth, &mouth) << what;
        ASSERT_EQ(ball.velocityAtMouth, c.along * c.speed) << what << ": nothing is in its way before the mouth";

        // Taken at ball height, so the direction is level and the push has no upward or downward
        // part.
        const Vec3 inwards = directionOf(atHeight(mouth.position(), kBallHeight) - ball.atMouth);
        // The change lies at 6 for a side pocket: at 6.0 the ball keeps its speed but heads for
        // the pocket, at 5.99 it keeps its velocity and gets 3.1 added towards it. At speed 1 the
        // addition is 2.5.
        const Vec3 expected = c.turned ? inwards * c.speed : ball.velocityAtMouth + inwards * c.nudge;
        EXPECT_LT(glm::distance(ball.body->velocity(), expected), 1e-9)
            << what << ": " << ball.body->velocity().x << " " << ball.body->velocity().z;
        // roll() froze the height, so it must be the mouth that released it.
        EXPECT_FALSE(ball.body->frozenY()) << what << ": it may drop";
        clearBalls();
    }
}

TEST_F(TableTest, ABallInHandFindsFreeClothOnlyInsideTheCushions) {
    constexpr int kHourglass = 4;
    // The cushions of this table come in at the middle: at z = 0 a ball fits at x = 5.5 but no
    // longer at 6.5.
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
        // Looks down from 16 over a length of 20 and takes the first thing hit. Cushions are in
        // the mask so that they can cover the cloth; a cast that hits nothing counts as not free
        // either.
        const auto hit = Physics::get().sphereCast(c.above, kBallRadius, -kUp, 20, cloth | layerNamed("tableColLayer"));
        EXPECT_EQ(hit && hit->collider->layer() == cloth, c.free) << c.above.x << " " << c.above.z;
    }
}

TEST(TableOutline, RefusesWhatCannotBeBuilt) {
    // The first outline runs from right to left along its far side, the second has a pocket in a
    // sharp point, and the third puts two pockets just 3 apart.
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
