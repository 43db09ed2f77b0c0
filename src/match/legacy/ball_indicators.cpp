/*
 * A repeating timer reads the rack, sends both players' balls to the display and lights the first
 * player's on that player's turn. isFristSplash records that the immediate flash has been given,
 * and delayBallSplash that a later one is already waiting. beginRack starts the timer, and reset
 * clears the flags, the list and the lights.
 */
#include "match/legacy/ball_indicators.h"

#include "engine/core/timers.h"
#include "match/table.h"

using namespace engine;

namespace match {
namespace {

// Turns ball numbers into zero-based indexes, so ball 1 becomes 0.
std::vector<int> indexesOf(std::vector<int> numbers) {
    for (int& number : numbers) --number;
    return numbers;
}

}  // namespace

void BallIndicators::reset() {
    myBallList.clear();
    isFristSplash = delayBallSplash = false;
    for (const Ball& ball : table_.balls.all()) ball.node->at("light").setActive(false);
}

void BallIndicators::beginRack() {
    constexpr double kFirstAfter = 1, kEvery = 0.5;
    if (table_.rack.gameMode != GAME_MODE::EIGHT_BALL) return;
    GameTimers::get().repeat(kFirstAfter, kEvery, {this, &BallIndicators::guiBallDisplay8BallInvoke});
}

void BallIndicators::guiBallDisplay8BallInvoke() {
    constexpr double kHighlightEvery = 11;
    const Rack& rack = table_.rack;
    if (!rack.groups.ballsAssigned) return;
    myBallList = rack.ballsOf(PLAYER_1);
    table_.tellDisplay(&MatchDisplay::SetBallState, indexesOf(myBallList), indexesOf(rack.ballsOf(PLAYER_2)));

    if (rack.currentTurn != PLAYER_1) return;
    if (!std::exchange(isFristSplash, true)) ShowBallSplash();
    // The timer comes twice a second; the flag keeps a single flash waiting instead of one more
    // for each tick.
    if (!std::exchange(delayBallSplash, true))
        UiTimers::get().once(kHighlightEvery, {this, &BallIndicators::ShowBallSplash});
}

void BallIndicators::ShowBallSplash() {
    delayBallSplash = false;
    // The turn may have passed on during the 11 seconds of waiting.
    if (table_.rack.currentTurn != PLAYER_1) return;
    for (const int number : myBallList) {
        if (const Ball* ball = table_.balls.findOnTable(number)) ball->node->at("light").setActive(true);
    }
}

void BallIndicators::stopHighlights() {
    // Cleared together with the timer: left true, it would keep later ticks from scheduling a
    // flash.
    delayBallSplash = false;
    UiTimers::get().cancel({this, &BallIndicators::ShowBallSplash});
}

const Ball* BallIndicators::firstOfMyBalls() const {
    for (const int number : myBallList) {
        if (const Ball* ball = table_.balls.findOnTable(number)) return ball;
    }
    return nullptr;
}

}  // namespace match

void LightSplash::update() {
    constexpr int kFramesEachWay = 30;
    constexpr double kSmallest = 1.5, kGrowthPerFrame = 0.01;
    if (++frames_ > 2 * kFramesEachWay) return node().setActive(false);
    // Frame 1 gives 1.51, frame 30 the peak of 1.8, and frame 60 is back at 1.5; the next one
    // hides the node.
    node().setLocalScale(Vec3(kSmallest + kGrowthPerFrame * pingPong(frames_, kFramesEachWay)));
}
