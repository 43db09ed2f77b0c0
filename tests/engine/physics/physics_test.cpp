/*
 * Builds small scenes of balls and boxes, advances them by explicit steps and compares places,
 * speeds and reported contacts with values worked out by hand. A step lasts 0.02 seconds, so a
 * speed of 50 covers one unit in each. An Ear on a node records what its listener is told and may
 * interfere in the middle of a step. The last tests cast rays and spheres without stepping at all.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace {

using namespace engine;

constexpr double kRadius = 0.75;

// Allows for rounding only: anything 1e-8 or further off fails.
MATCHER_P(IsAt, expected, "") {
    *result_listener << arg.x << " " << arg.y << " " << arg.z;
    return glm::distance(arg, expected) < 1e-8;
}

// Keeps what it is told, then calls react, which a test may replace to change the scene from
// inside the step. Recording comes first, so the lists show the state at the moment of the event,
// whatever react does to it.
struct Ear : Component, ContactListener {
    void onContact(const Contact& contact) override {
        normals.push_back(contact.normal);
        react();
    }
    void onTriggerEnter(Collider& other) override {
        entries.push_back(other.node().position());
        react();
    }
    void onTriggerStay(Collider&) override { ++stays; }

    std::function<void()> react = [] {};
    std::vector<Vec3> normals;
    std::vector<Vec3> entries;
    int stays = 0;
};

class PhysicsTest : public testing::Test, public TestEngine {
protected:
    static Node& place(const Vec3& position) {
        Node& node = Scene::get().root().addChild("thing");
        node.setPosition(position);
        return node;
    }
    // Floats unless gravity is given, which pulls downwards along y. The restitution of 0.95
    // enters many of the expected speeds below.
    static RigidBody& ball(const Vec3& position, const Vec3& velocity = kZero, double gravity = 0) {
        Node& node = place(position);
        node.add<SphereCollider>(kRadius, ColliderRole::Solid, 0.95);
        RigidBody& body = node.add<RigidBody>();
        body.gravity = gravity;
        body.setVelocity(velocity);
        return body;
    }
    static Node& box(const Vec3& centre, const Vec3& size, double restitution = 0.8,
                     ColliderRole role = ColliderRole::Solid) {
        return place(centre).add<BoxCollider>(size, role, restitution).node();
    }
    /// Six thin walls around the origin.
    static void room(double half, double restitution) {
        // 1.0 - axis is zero along the axis and one across it, so each wall is a sheet without
        // thickness that spans the whole room.
        for (const Vec3& axis : {kRight, kUp, kForward}) {
            for (double side : {-half, half}) box(axis * side, (1.0 - axis) * (2 * half), restitution);
        }
    }
    static void steps(int count) {
        while (count-- > 0) Physics::get().step();
    }
};

TEST_F(PhysicsTest, ACutLeavesAlongTheLineOfCentresAtAnySpeed) {
    for (double speed : {2.0, 40.0, 200.0}) {
        for (double cut : {0.0, 30.0, 80.0}) {
            restart();
            const Vec3 line = directionOfYaw(cut);
            // At this distance the balls touch just as the striker's centre reaches the origin, so
            // the line between centres is the one chosen. Equal balls pass on (1 + 0.95) / 2 =
            // 0.975 of the speed along it: at 40 and 30 degrees, 40 * 0.866 * 0.975, about 33.8.
            // At 200 the striker covers 4 units a step, more than the gap between them.
            RigidBody& object = ball(line * (2 * kRadius));
            ball({0, 0, -3.3}, kForward * speed);
            steps(100);
            EXPECT_THAT(object.velocity(), IsAt(line * (speed * line.z * 0.975))) << speed << " at " << cut;
        }
    }
}

TEST_F(PhysicsTest, AnImpactIsReportedWhereItHappensAndTheStepGoesOnFromWhatListenersLeave) {
    // The wall's near face is at 1.75, so the ball touches it with its centre at 1, halfway
    // through a step of 2 units. It rebounds at 80 by the wall's 0.8, not the ball's own 0.95. The
    // listener then puts it back at the origin at speed 10, and the 0.01 seconds left carry it
    // 0.1.
    Ear& wall = box({0, 0, 2.75}, {9, 9, 2}).add<Ear>();
    RigidBody& body = ball(kZero, kForward * 100.0);
    Ear& ear = body.node().add<Ear>();
    ear.react = [&] {
        EXPECT_THAT(body.node().position(), IsAt(kForward));
        EXPECT_THAT(body.velocity(), IsAt(kForward * -80.0));
        body.node().setPosition(kZero);
        body.setVelocity(kRight * 10.0);
    };
    steps(1);
    // Each listener gets the normal that points from the other object towards its own, so the two
    // are opposite.
    EXPECT_THAT(ear.normals, testing::ElementsAre(IsAt(-kForward)));
    EXPECT_THAT(wall.normals, testing::ElementsAre(IsAt(kForward)));
    EXPECT_THAT(body.node().position(), IsAt(kRight * 0.1));
}

TEST_F(PhysicsTest, AListenerMayTakeABodyOutOfTheStep) {
    const std::function<void(RigidBody&)> removals[] = {
        [](RigidBody& body) { body.node().destroy(); },
        [](RigidBody& body) { body.node().setActive(false); },
        [](RigidBody& body) { body.setKinematic(true); },
        [](RigidBody& body) { body.setSolid(false); },
    };
    for (const auto& remove : removals) {
        restart();
        RigidBody& body = ball(kZero, kForward * 200.0);
        RigidBody& beyond = ball({0, 0, 4});
        RigidBody& bystander = ball({5, 0, 0}, kRight * 50.0);
        // The ball enters the trigger at z = 0.25 and would reach the ball beyond at 2.5 in this
        // same step of 4 units, so a speed of zero there shows that the removal took effect at
        // once. The bystander must still finish its own step, from 5 to 6.
        box({0, 0, 1.5}, Vec3(1), 0, ColliderRole::Trigger).add<Ear>().react = [&] { remove(body); };
        steps(1);
        EXPECT_EQ(beyond.speed(), 0);
        EXPECT_THAT(bystander.node().position(), IsAt(kRight * 6.0));
    }
}

TEST_F(PhysicsTest, ATriggerHearsOfEachVisitOnceHoweverShort) {
    // The near face is at 1.95, so the ball enters at 1.2 and is out again at 2.8, all within one
    // step of 4 units. Checks made only at the ends of steps would miss it.
    Ear& ear = box({0, 0, 2}, {1, 1, 0.1}, 0, ColliderRole::Trigger).add<Ear>();
    RigidBody& body = ball(kZero, kForward * 200.0);
    steps(1);
    EXPECT_THAT(ear.entries, testing::ElementsAre(IsAt(kForward * 1.2)));
    EXPECT_EQ(ear.stays, 0);

    body.setVelocity(kZero);
    body.node().setPosition({0, 0, 2});
    // Ending a step inside counts as a stay, even in the step of the entry: three steps add one
    // entry and three stays.
    steps(3);
    EXPECT_EQ(ear.entries.size(), 2u);
    EXPECT_EQ(ear.stays, 3);
}

TEST_F(PhysicsTest, LyingOnAFloorOrOverlappingInARackIsSilentAndStill) {
    box({0, -1, 0}, {20, 2, 20}, 0);
    RigidBody& first = ball({0, kRadius, 0}, kZero, 69.81);
    // The centres are 1.482 apart, 0.018 less than two radii, so the balls overlap from the start.
    // Gravity also gives the first about 1.4 of downward speed in every step, which the floor must
    // take away without reporting a contact or moving it.
    ball({2 * kRadius - 0.018, kRadius, 0}, kZero, 9.81);
    Ear& ear = first.node().add<Ear>();
    steps(50);
    EXPECT_THAT(ear.normals, testing::IsEmpty());
    EXPECT_EQ(first.speed(), 0);
    EXPECT_EQ(first.node().position(), kUp * kRadius);
}

TEST_F(PhysicsTest, ABallRollsOverTheSeamsOfAFloorUndisturbed) {
    for (bool frozen : {false, true}) {
        for (double speed : {0.3, 7.0}) {
            restart();
            // Forty boxes, each one unit deep, form a floor with a seam at every half unit from
            // 0.5 on. In the 5 seconds the slow ball travels 1.5 and the fast one 35, still short
            // of the end at 39.5. Catching on an edge would show as a lag or a hop.
            for (int i = 0; i < 40; ++i) box({0, -1, i}, {9, 2, 1}, 0);
            RigidBody& body = ball({0, kRadius, 0}, kForward * speed, 69.81);
            body.setFrozenY(frozen);
            steps(250);
            EXPECT_LT(glm::distance(body.node().position(), Vec3(0, kRadius, 5 * speed)), 0.01) << speed;
        }
    }
}

TEST_F(PhysicsTest, AWallThatIsMovedIntoABallsWayStopsIt) {
    Node& wall = box({50, 0, 0}, Vec3(2), 0);
    RigidBody& body = ball(kZero, kForward);
    // This step runs with the wall far away, so a place remembered from it would let the ball
    // through. Moved, the wall has its near face at 1, which stops the centre at 0.25.
    steps(1);
    wall.setPosition({0, 0, 2});
    steps(50);
    EXPECT_THAT(body.node().position(), IsAt(kForward * 0.25));
}

TEST_F(PhysicsTest, ForcesLastOneStepAndHeldAxesTakeNothing) {
    RigidBody& body = ball(kZero, kZero, 10);
    body.addForce(kRight * 50.0);
    steps(2);
    // A force of 50 for 0.02 seconds gives 1, and the second step adds nothing to it. Gravity acts
    // in both: 10 * 0.04 = 0.4.
    EXPECT_THAT(body.velocity(), IsAt(Vec3(1, -0.4, 0)));

    body.setFrozenY(true);
    body.addImpulse({1, 5, 0});
    steps(1);
    // Only the impulse's x arrives, and the fall gathered before the axis was held is gone too.
    EXPECT_THAT(body.velocity(), IsAt(Vec3(2, 0, 0)));

    body.setKinematic(true);
    body.setVelocity(kRight);
    RigidBody& striker = ball(body.node().position() - kRight * 2.0, kRight * 50.0);
    steps(1);
    EXPECT_EQ(body.speed(), 0);
    // A kinematic body ignores both the velocity it was given and the blow, so the striker keeps
    // 0.95 of its 50, reversed.
    EXPECT_THAT(striker.velocity(), IsAt(kRight * -47.5));
}

TEST_F(PhysicsTest, AShakenPileStaysInItsBoxAndComesToRest) {
    constexpr double kHalf = 2.6;
    room(kHalf, 0.4);
    std::vector<RigidBody*> pile;
    Random& random = Random::get();
    for (int i = 0; i < 20; ++i) {
        const Vec3 velocity{random.uniform(-115.0, 115.0), random.uniform(-115.0, 115.0),
                            random.uniform(-115.0, 115.0)};
        // A grid with 1.6 between centres, just over the diameter of 1.5, so no two start
        // overlapping. The outermost reach 2.35, inside the walls at 2.6.
        pile.push_back(&ball(Vec3(i % 3 - 1, i / 9 - 1, i / 3 % 3 - 1) * 1.6, velocity, RigidBody::kGravity));
    }
    // A minute of simulated time, enough to settle. The checks below allow 0.03 of overlap with
    // walls and with other balls.
    steps(3000);
    for (const RigidBody* body : pile) {
        const Vec3 position = glm::abs(body->node().position());
        EXPECT_LT(std::max({position.x, position.y, position.z}), kHalf - kRadius + 0.03);
        EXPECT_LT(body->speed(), 0.1);
        for (const RigidBody* other : pile) {
            if (other == body) continue;
            EXPECT_GT(glm::distance(body->node().position(), other->node().position()), 2 * kRadius - 0.03);
        }
    }
}

TEST_F(PhysicsTest, ABallWedgedBetweenPerfectWallsDoesNotHangTheStep) {
    // The inner faces are at -0.75 and 0.75, so the ball touches both at once. With nothing lost
    // and no way to travel between bounces, bouncing alone would never use up the step's time.
    for (double side : {-1.75, 1.75}) box(kRight * side, Vec3(2), 1);
    Node& node = place(kZero);
    node.add<SphereCollider>(kRadius, ColliderRole::Solid, 1.0);
    node.add<RigidBody>().setVelocity(kRight * 200.0);
    steps(1);
    EXPECT_NEAR(node.position().x, 0, 1e-6);
}

TEST_F(PhysicsTest, CastsFindTheNearestSurfaceOfEachShapeWhereItsNodeNowIs) {
    Node& holder = place(kZero);
    Node& sphere = holder.addChild("sphere");
    sphere.add<SphereCollider>(1.0, ColliderRole::Trigger);
    Node& crate = holder.addChild("crate");
    crate.add<BoxCollider>(Vec3(2), ColliderRole::CastsOnly);
    crate.setLocalPosition({10, 0, 0});
    crate.setLocalEuler({0, 45, 0});
    Node& log = holder.addChild("log");
    log.add<CapsuleCollider>(1.0, 6.0);
    log.setLocalPosition({20, 0, 0});
    log.setLocalEuler({0, 0, 90});
    box({0, 0, 40}, {200, 9, 1});
    // Asked before the move, so that the places of the colliders have been used once; later
    // answers must follow the holder all the same.
    ASSERT_TRUE(Physics::get().overlapsSphere(kZero, 0.1, kAllLayers));
    holder.setPosition({0, 0, 10});
    holder.setLocalScale(Vec3(2));
    // Scaled by two, the sphere has a radius of 2 around z = 10 and begins at 8, just out of
    // reach.
    EXPECT_FALSE(Physics::get().overlapsSphere(kZero, 7.9, kAllLayers));

    const struct {
        double x, radius;
        Node* node;
        double distance;
        Vec3 normal;
    } cases[] = {
        {0, 0, &sphere, 8, -kForward},
        {1.5, 0.5, &sphere, 8, {0.6, 0, -0.8}},
        {20, 0.5, &crate, 9.5 - std::sqrt(8), -kForward},
        {21, 0, &crate, 11 - std::sqrt(8), directionOfYaw(135)},
        {43, 0.5, &log, 7.5, -kForward},
        {45.5, 0.5, &log, 8, {0.6, 0, -0.8}},
    };
    // The distance is where the centre of the cast sphere stops; the point touched lies one cast
    // radius from it, against the normal. At x = 1.5 the radii add up to 2.5, so the centres are 2
    // apart in z: 10 - 2 = 8, with the normal (1.5, 0, -2) / 2.5. The crate, turned by 45 degrees,
    // points an edge at the caster, half a diagonal or sqrt(8) before its centre. The log's round
    // end is centred at x = 44, so 45.5 repeats the sphere's case.
    for (const auto& c : cases) {
        const auto hit = Physics::get().sphereCast(kRight * c.x, c.radius, kForward * 3.0, 100, kDefaultLayer);
        ASSERT_TRUE(hit) << c.x;
        EXPECT_EQ(&hit->collider->node(), c.node) << c.x;
        EXPECT_THAT(hit->normal, IsAt(c.normal)) << c.x;
        EXPECT_THAT(hit->point, IsAt(Vec3(c.x, 0, c.distance) - c.normal * c.radius)) << c.x;
    }
}

TEST_F(PhysicsTest, CastsPassWhatTheyStartInsideOtherLayersAndWhatIsOffOrTooFar) {
    box(kZero, Vec3(1));
    box({0, 0, 2}, Vec3(1)).setActive(false);
    Node& elsewhere = place({0, 0, 4});
    elsewhere.layer = layerNamed("elsewhere");
    elsewhere.add<SphereCollider>(1.0);
    box({0, 0, 9}, Vec3(2));

    const Physics& physics = Physics::get();
    // The cast sphere starts overlapping the first box, which is therefore passed. The last box
    // begins at z = 8, so the centre stops at 7, a distance of 8 from its start at -1.
    EXPECT_NEAR(physics.sphereCast(-kForward, 1, kForward, 50, kDefaultLayer).value().distance, 8, 1e-9);
    EXPECT_NEAR(physics.raycast(kZero, kForward, 50, kAllLayers).value().distance, 3, 1e-9);
    // Ends 0.1 short of that face; the nearer sphere does not count, being on another layer.
    EXPECT_FALSE(physics.raycast(kZero, kForward, 7.9, kDefaultLayer));
    // A direction of no length hits nothing.
    EXPECT_FALSE(physics.raycast(kZero, kZero, 50, kAllLayers));
}

}  // namespace
