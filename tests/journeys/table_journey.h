// The fixture of journeys that play on the table.
#pragma once

#include <map>

#include "journeys/journey.h"
#include "match/main_script.h"
#include "match/measures.h"
#include "support/bot.h"

class TableJourney : public Journey {
protected:
    using Spots = std::map<int, glm::dvec2>;

    static match::Table& table() { return playtest::table(); }
    static engine::Vec3 spotOf(int number) {
        return (number ? table().balls.numbered(number) : table().balls.cue).position();
    }

    /// Up to the first ball in hand.
    void begin(GAME_MODE mode, MODE_TYPE type = MODE_TYPE::SOLO) {
        if (!player) launch({.prefs = {{"guideStatus", "1|1|1|1|1|1|1|1"}}});
        playtest::settle(*player);
        playtest::startMatch(mode, type);
        awaitTurn();
    }

    /// Skips the break: leaves only these balls on the table, at these x and z. The cue ball is 0.
    void arrange(const Spots& spots) {
        playtest::aim(*player, 0);
        match::Rack& rack = table().rack;
        rack.strikeCount = 1;
        rack.isFirstPole = false;
        rack.legalBreakDone = true;
        for (const match::Ball& ball : table().balls.all())
            ball.node->setActive(rack.onTable[ball.number] = spots.contains(ball.number));
        for (const auto& [number, spot] : spots) playtest::placeBall(number, spot.x, spot.y);
    }

    bool awaitTurn() { return Bot(*player).awaitTurn(); }
    bool strike(double yaw, double power) {
        Bot(*player).play({yaw, power});
        return awaitTurn();
    }

    static engine::Vec2 pixelOf(double x, double z) {
        return table().cameras.screenPointOf({x, match::kBallHeight, z});
    }

    /// An even drag; the finger stays down unless it is to `lift`.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 30, bool lift = true) {
        player->touch(engine::TouchPhase::Began, from);
        for (int i = 1; i <= frames; ++i)
            player->touch(engine::TouchPhase::Moved, glm::mix(from, to, float(i) / float(frames)));
        if (lift) player->touch(engine::TouchPhase::Ended, to);
    }
};
