/*
 * Checks that a bob changes a widget's scale and rotation, and that either movement can be
 * switched off while the other goes on.
 */
#include "match/legacy/animators.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace {

TEST(LegacyAnimators, ABobSwellsAndRocksEachAtAPaceOfItsOwnOrNotAtAll) {
    TestEngine game;
    game.run(0.3);
    engine::ui::Widget badge;
    const auto moves = [&](const std::function<void(match::uiBobAnim&)>& configure) {
        // Back to rest before each case, so any difference afterwards comes from this bob alone.
        badge.scale = engine::Vec2(1);
        badge.rotation = 0;
        match::uiBobAnim bob(badge);
        configure(bob);
        bob();
        return std::pair(badge.scale.x != 1, badge.rotation != 0);
    };
    EXPECT_EQ(moves([](auto&) {}), std::pair(true, true));
    EXPECT_EQ(moves([](auto& bob) { bob.scaleSpeed = 0; }), std::pair(false, true));
    EXPECT_EQ(moves([](auto& bob) { bob.animRotate = false; }), std::pair(true, false));
}

}  // namespace
