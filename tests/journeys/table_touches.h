// Plays on the table with real touches.
#pragma once

#include "engine/ui/stage.h"
#include "playtest/table_play.h"
#include "playtest/widgets.h"

inline void tapAt(playtest::Driver& player, engine::Vec2 pixel) {
    player.touch(engine::TouchPhase::Began, pixel);
    player.touch(engine::TouchPhase::Ended, pixel);
}

/// Sets the ball up before a side pocket, taps it to aim, pulls the slider, and waits for the table.
inline void potByTouch(playtest::Driver& player, int number) {
    constexpr float kPull = 0.15f;
    playtest::placeBall(number, 9.5, 0);
    playtest::placeBall(0, 6, 0);
    player.wait(0.1);
    tapAt(player, playtest::table().cameras.screenPointOf(playtest::table().balls.numbered(number).position()));

    const auto& slider = playtest::table().gameui->mainView->at("powerSlider");
    const auto along = [&](float share) {
        return slider.localToRoot(slider.size() * engine::Vec2(0.5f, share)) * engine::ui::Stage::get().pixelsPerUnit();
    };
    player.touch(engine::TouchPhase::Began, along(0));
    player.touch(engine::TouchPhase::Moved, along(kPull));
    player.touch(engine::TouchPhase::Ended, along(kPull));
    playtest::settle(player);
}
