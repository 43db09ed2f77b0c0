/*
 * Checks the order and lifetime of listeners on the shared event bus. Recorders append their mark
 * to one string, so the string shows who was called and in which order.
 */
#include "framework/event_manager.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace {

// Deriving from Tracked is what lets the bus notice that a listener's owner has been destroyed.
struct Recorder : engine::Tracked {
    Recorder(std::string& journal, char mark) : journal_(journal), mark_(mark) {}
    void hear() { journal_ += mark_; }

    std::string& journal_;
    char mark_;
};

struct EventBus : testing::Test, TestEngine {
    EventManager& bus = EventManager::GetInstance();
    std::string heard;
    Recorder a{heard, 'a'}, b{heard, 'b'};
};

TEST_F(EventBus, AListenerAddedAgainMovesToTheEndAndOneRemovalIsEnough) {
    bus.AddEventListener("x", {&a, &Recorder::hear});
    bus.AddEventListener("x", {&b, &Recorder::hear});
    // Adding a again leaves b, a, so the first dispatch gives "ba". Names are case-sensitive, so
    // "X" reaches nobody, and after one removal only b answers.
    bus.AddEventListener("x", {&a, &Recorder::hear});
    bus.DispatchEvent("x");
    bus.DispatchEvent("X");
    bus.RemoveEventListener("x", {&a, &Recorder::hear});
    bus.RemoveEventListener("never added", {&b, &Recorder::hear});
    bus.DispatchEvent("x");
    EXPECT_EQ(heard, "bab");
}

TEST_F(EventBus, ADispatchCallsThoseWhoStoodAtItsStart) {
    bus.AddEventListener("x", [&](const EventData& data) {
        heard += std::get<std::string>(data);
        // Clearing the bus in mid-dispatch does not spare a, and b, added meanwhile, has to wait
        // for the next dispatch.
        bus.RemoveAllEvent();
        bus.AddEventListener("x", {&b, &Recorder::hear});
    });
    bus.AddEventListener("x", {&a, &Recorder::hear});
    bus.DispatchEvent("x", "data ");
    EXPECT_EQ(heard, "data a");
}

TEST_F(EventBus, DropsTheListenerOfAnOwnerThatIsGone) {
    auto gone = std::make_unique<Recorder>(heard, 'g');
    bus.AddEventListener("x", {gone.get(), &Recorder::hear});
    bus.AddEventListener("x", {&a, &Recorder::hear});
    gone.reset();
    bus.DispatchEvent("x");
    EXPECT_EQ(heard, "a");
}

}  // namespace
