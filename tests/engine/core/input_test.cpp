/*
 * Reports touches and keys to the input, then runs frames and checks what each frame sees of them.
 * Several reports may come between two frames, but a frame shows one phase, so presses and
 * releases wait their turn while moves merge.
 */
#include "engine/core/input.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace engine {
namespace {

using enum TouchPhase;

TEST(Input, SpreadsWhatCameBetweenTwoFramesOverAsManyAsItNeeds) {
    using Steps = std::vector<std::pair<TouchPhase, float>>;
    const struct {
        const char* what;
        Steps reported;
        Steps seen;
    } cases[] = {
        {"two quick taps",
         {{Began, 1}, {Ended, 1}, {Began, 2}, {Ended, 2}},
         {{Began, 1}, {Ended, 1}, {Began, 2}, {Ended, 2}, {None, 2}}},
        {"a flick", {{Began, 1}, {Moved, 5}, {Moved, 7}, {Ended, 9}}, {{Began, 1}, {Moved, 9}, {Ended, 9}, {None, 9}}},
        {"a press that rests", {{Began, 1}, {Moved, 1}}, {{Began, 1}, {Stationary, 1}}},
        {"hovering and a stray release", {{Moved, 4}, {Ended, 4}, {Began, 6}}, {{Began, 6}}},
        {"a second press", {{Began, 1}, {Began, 8}, {Canceled, 1}}, {{Began, 1}, {Canceled, 1}, {None, 1}}},
    };
    for (const auto& c : cases) {
        // A new engine for each row keeps a touch that one row leaves down out of the next.
        TestEngine game;
        for (const auto& [phase, x] : c.reported) Input::get().report(phase, {x, 0});
        Steps seen;
        // A flick reported at 5, 7 and 9 is seen as one move to 9 and, a frame later, the release
        // at 9.
        while (seen.size() < c.seen.size()) {
            game.frame();
            seen.emplace_back(Input::get().touch().phase, Input::get().touch().position.x);
        }
        EXPECT_EQ(seen, c.seen) << c.what;
    }
}

TEST(Input, MovementAndKeystrokesBelongToOneFrame) {
    TestEngine game;
    Input& input = Input::get();
    game.touch(Began, {10, 10});
    input.report(Moved, {12, 10});
    input.report("球");
    input.report(Key::Enter);
    game.touch(Moved, {15, 14});
    // Measured from the last frame's 10, 10 and not from the report at 12, 10 in between: 15 - 10
    // = 5 and 14 - 10 = 4.
    EXPECT_EQ(input.touch().delta, Vec2(5, 4));
    EXPECT_EQ(input.keystrokes(), (std::vector<Keystroke>{"球", Key::Enter}));

    game.frame();
    EXPECT_EQ(input.touch().delta, Vec2(0, 0));
    EXPECT_FALSE(input.pressed(Key::Enter));
}

}  // namespace
}  // namespace engine
