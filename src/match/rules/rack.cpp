/*
 * Works out which balls a player may go for, from the onTable bits and the groups or the snooker
 * target.
 */
#include "match/rules/rack.h"

namespace match {

std::vector<int> Rack::remaining(int first, int last) const {
    std::vector<int> balls;
    for (int ball = first; ball <= last; ++ball) {
        // The rising order matters: NineBall::pot takes the front as the lowest ball.
        if (onTable[ball]) balls.push_back(ball);
    }
    return balls;
}

std::vector<int> Rack::ballsOf(TURN player) const {
    return groups.cleared(player) ? std::vector{kEight} : remaining(groups.ballsAssignment[player]);
}

std::vector<int> Rack::snookerBallsOn() const {
    const int on = snooker.snookerTargetBall;
    if (on == Snooker::kRed) return remaining(1, TOTAL_POOL_BALLS_COUNT);
    if (on == Snooker::kAnyColour)
        return remaining(Snooker::ballOf(Snooker::kYellow), Snooker::ballOf(Snooker::kBlack));
    // A single colour is returned without a look at onTable; yellow, value 2, gives ball 16.
    return {Snooker::ballOf(on)};
}

}  // namespace match
