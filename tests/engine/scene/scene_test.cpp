/*
 * Checks the life of scenes and their behaviours: the order of callbacks, destruction, loading,
 * reparenting and drawn motion. Probes in the test scenes write "node.event" into a shared diary,
 * and a cue registered with `on` runs at the moment its entry is written, which lets a test act in
 * the middle of a frame. `nextFrame` runs a frame and hands over the entries since the last
 * `take`, so `loadQuietly` first clears those of loading.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/timers.h"
#include "engine/scene/template.h"
#include "support/failure.h"
#include "support/test_engine.h"

namespace engine {
namespace {

/// What the probes have been through, and what each is to do when its turn comes.
struct Diary : Service<Diary> {
    std::vector<std::string> entries;
    // Keyed by entry, such as "a.update"; a cue runs once and is gone.
    std::map<std::string, std::function<void()>> cues;

    // Leaves the diary empty, so two calls never return the same entry.
    static std::string take() { return join(std::exchange(get().entries, {}), " "); }
};

class Probe : public Behaviour {
    void note(const std::string& event) {
        const std::string entry = node().name + "." + event;
        Diary::get().entries.push_back(entry);
        // `extract` removes the cue before it runs, so it cannot fire twice and lives on in `cue`
        // even if it registers another under the same entry. It comes last because it may destroy
        // this probe's node.
        if (const auto cue = Diary::get().cues.extract(entry)) cue.mapped()();
    }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

class Scenes : public testing::Test, public TestEngine {
protected:
    Scenes() {
        ComponentTypes::get().add<Probe>("probe");
        // `kScenes` is declared further down but is already filled: members are initialised before
        // the constructor's body runs.
        writeBundle("builtin.bundle", kScenes);
        Device::get().assetsFolder = dataFolder();
    }

    void load(const std::string& name) {
        // Loading is only requested here; the scene changes in the frame that follows.
        Scene::get().load(name);
        frame();
    }
    void loadQuietly(const std::string& name) {
        load(name);
        Diary::take();
    }
    std::string nextFrame() {
        frame();
        return Diary::take();
    }
    void on(const std::string& entry, std::function<void()> cue) { Diary::get().cues[entry] = std::move(cue); }

    const Bundle::Files kScenes{
        {"room.scene", R"(<scene>
            <node name="a"><probe/><node name="b"><probe/></node></node>
            <node name="asleep" active="false"><probe/></node>
            <node name="c"><probe/></node></scene>)"},
        {"hall.scene", R"(<scene><node name="d"><probe/></node></scene>)"},
        {"typo.scene", "<scene>\n<node name='d' postion='0 0 0'/></scene>"},
    };
};

TEST_F(Scenes, EverythingExistsBeforeAnythingWakesAndWakesBeforeAnythingStarts) {
    bool sawTheLast = false;
    on("a.awake", [&] { sawTheLast = Scene::get().root().find("c"); });
    load("room");
    EXPECT_TRUE(sawTheLast);
    EXPECT_EQ(Diary::take(), "a.awake b.awake c.awake a.start b.start c.start a.update b.update c.update");

    sceneObject("asleep").setActive(true);
    sceneObject("a").setActive(false);
    // `setActive` wakes and disables at once, before the frame, while start waits for the frame.
    // Updates follow the order of the tree, not of waking.
    EXPECT_EQ(nextFrame(), "asleep.awake a.disable b.disable asleep.start asleep.update c.update");
    sceneObject("a").setActive(true);
    // Coming back from inactive brings neither a second awake nor a second start.
    EXPECT_EQ(nextFrame(), "a.update b.update asleep.update c.update");
}

TEST_F(Scenes, DestroyingDuringAnUpdateTakesEffectAtOnce) {
    loadQuietly("room");
    const Handle<Node> child = &sceneObject("a/b");
    GameTimers::get().once(0, {child->get<Probe>(), [] { ADD_FAILURE() << "a destroyed component's timer ran"; }});
    on("a.update", [&] {
        Node& self = sceneObject("a");
        self.destroy();
        // A repeated destroy is harmless: the entries below hold a single "a.destroy".
        self.destroy();
        EXPECT_FALSE(child);
        EXPECT_FALSE(Scene::get().root().find("a"));
    });
    EXPECT_EQ(nextFrame(), "a.update a.disable a.destroy b.disable b.destroy c.update");
}

TEST_F(Scenes, NoBehaviourMissesItsTurnOverAnothersFailureOrAPause) {
    loadQuietly("room");
    // The exception stops this one callback; it is logged, and b and c still update in the same
    // frame.
    on("a.update", [] { throw std::runtime_error("a bug in one behaviour"); });
    EXPECT_EQ(nextFrame(), "a.update b.update c.update");
    EXPECT_EQ(Log::get().exceptionCount(), 1);

    on("a.update", [&] {
        sceneObject("a/b").destroy();
        sceneObject("a").destroy();
        // A pause asked for during a frame does not cut that frame short, so c still has its turn.
        engine().setPaused(true);
    });
    EXPECT_THAT(nextFrame(), testing::EndsWith("c.update"));
}

TEST_F(Scenes, LoadingReplacesAllButWhatIsKept) {
    loadQuietly("room");
    sceneObject("c").keptAcrossScenes = true;
    Scene::get().load("hall");
    EXPECT_EQ(Scene::get().name(), "room");
    // The old nodes are gone before the new ones wake. The kept c neither wakes nor starts again,
    // and updates ahead of d.
    EXPECT_EQ(nextFrame(), "a.disable a.destroy b.disable b.destroy d.awake d.start c.update d.update");
    EXPECT_EQ(Scene::get().name(), "hall");

    EXPECT_THAT(fatalMessageOf([&] { load("cellar"); }), testing::HasSubstr("cellar.scene"));
    EXPECT_THAT(fatalMessageOf([&] { load("typo"); }), testing::ContainsRegex("typo.scene:2.*postion"));
}

TEST_F(Scenes, ReparentingKeepsTheWorldOrTheLocalPlace) {
    loadQuietly("room");
    Node& holder = sceneObject("asleep");
    holder.setLocalPosition({10, 0, 0});
    holder.setLocalEuler({0, 90, 0});
    Node& kept = sceneObject("c");
    Node& carried = sceneObject("a/b");
    for (Node* node : {&kept, &carried}) node->setPosition({0, 0, 2});

    kept.setParent(holder);
    carried.setParent(holder, Node::Keep::Local);
    EXPECT_LT(glm::distance(kept.position(), Vec3(0, 0, 2)), 1e-9);
    EXPECT_LT(glm::distance(kept.forward(), kForward), 1e-9);
    // Keeping its local (0, 0, 2), the node is turned by the holder's 90 degrees into (2, 0, 0)
    // and moved by 10.
    EXPECT_LT(glm::distance(carried.position(), Vec3(12, 0, 0)), 1e-9);
    // The new parent is inactive, so both nodes are disabled by the move.
    EXPECT_EQ(nextFrame(), "c.disable b.disable a.update");
    // The holder cannot go under its own child, as that would close a ring.
    EXPECT_THROW(holder.setParent(kept), std::logic_error);
}

TEST_F(Scenes, FixedStepsAreDrawnAsEvenMotionAndOtherMovesAsJumps) {
    struct Roller : Behaviour {
        // One unit a second to the right, so the ball's x equals the time its steps have covered.
        void fixedUpdate() override { node().setPosition(node().position() + kRight * Clock::kFixedStep); }
    };
    Node& ball = Scene::get().root().addChild("ball");
    ball.add<Roller>();
    run(0.1);
    for (int i = 0; i < 13; ++i) {
        frame();
        // Drawing runs one fixed step behind, between the last two steps, which makes the motion
        // even whatever the frame's length.
        EXPECT_NEAR(ball.drawnLocalMatrix()[3].x, Clock::get().gameTime() - Clock::kFixedStep, 1e-9);
    }
    // Moved outside a fixed step, the ball is drawn at its new place at once, with nothing in
    // between.
    ball.setPosition({50, 0, 0});
    EXPECT_EQ(ball.drawnLocalMatrix()[3].x, 50);
}

}  // namespace
}  // namespace engine
