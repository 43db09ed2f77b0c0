/*
 * Turns a level and its tally into the title's number and two cards. showLevelTitle fills in the
 * budget, then showGoal and showExtra each choose a text and a Mark, which showCard puts on the
 * card. Nothing is remembered between calls, so the title is brought up to date by calling it
 * again with the new tally.
 */
#include "modes/level/level_title.h"

#include <fmt/core.h>

#include "framework/levels/level_static_data.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// The pages of a card.
enum Mark { kPlain, kOpen, kMet, kLost };

void showCard(ui::Group& card, const std::string& text, Mark mark) {
    card.at("txt").setText(text);
    card.at("icon").visible = mark == kMet;
    // The values of Mark serve as page numbers, so their order must match the card's pages.
    card.controller("c1").setPage(mark);
}

void showGoal(ui::Group& card, const LevelInfo& level, const LevelTally& tally) {
    if (level.LevelCondition != LevelInfo::kPotBalls) {
        return showCard(card, goalText(level), level.LevelType == LevelInfo::kShots ? kMet : kOpen);
    }
    const int goal = level.LevelConditionNum;
    // conditionNum counts down: with 2 of 5 balls still to pot the card reads 3/5 and stays open,
    // and at 0 it reads 5/5 and is met.
    showCard(card, fmt::format("进球数{}/{}", goal - tally.conditionNum, goal), tally.conditionNum > 0 ? kOpen : kMet);
}

void showExtra(ui::Group& card, const LevelInfo& level, const LevelTally& tally, bool won) {
    const int score = LevelStaticData::get().GoldPoint;
    // A positive score takes the card over whatever the level's type.
    if (score > 0 || isPlayedForScore(level)) {
        return showCard(card, fmt::format("积分:{}", score), kPlain);
    }
    if (!extraIsKnown(level) || !(tally.underWay || won)) return showCard(card, extraText(level), kPlain);
    const bool met = tally.CheckOtherCondition(level);
    // An earned condition goes from plain to met and is never marked lost. The others turn lost as
    // soon as they fail: with 20 seconds needed, 25 left stays plain during play, 19 is lost, and
    // 25 at the win is met.
    const Mark mark = extraIsEarned(level) ? (met ? kMet : kPlain) : !met ? kLost : won ? kMet : kPlain;
    showCard(card, extraText(level), mark);
}

}  // namespace

void showLevelTitle(ui::Group& title, const LevelInfo& level, const LevelTally& tally, bool won) {
    const bool timed = level.LevelType == LevelInfo::kTimed;
    title.controller("c1").setPage(timed);
    title.at("num").setText(std::to_string(timed ? tally.lastTime : tally.lastCount));
    showGoal(title.at<ui::Group>("condition"), level, tally);
    showExtra(title.at<ui::Group>("otherCondition"), level, tally, won);
}

}  // namespace KV::Scripts::module::Game
