/*
 * Shows the state of play on the legacy band, in modes other than 8-ball and levels. On each frame
 * update settles whether the panel is visible, gathers what it displays into a Reading and
 * compares that with the one last shown; only a difference makes show write to the widgets, by way
 * of the method for the mode. The labels over the matrix balls stay outside that comparison,
 * because they follow the balls from frame to frame.
 */
#include "match/legacy/in_game_panel.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/core/timers.h"
#include "engine/io/bundle.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/stage.h"
#include "match/table.h"

namespace match {
using namespace engine;
namespace {

/// The pictures "GuiBalls/1" to "GuiBalls/15" are the pool balls; these follow.
constexpr int kRedPicture = 16, kYellowPicture = 17, kBlackPicture = 22, kAnyColourPicture = 23, kEmptyPicture = 24;

/// While the table is open, red and yellow take turns.
std::pair<int, std::string_view> ukTargetOf(const Rack& rack) {
    const Groups& groups = rack.groups;
    // The whole seconds since the scene loaded pick the picture: at 4.7 seconds 4 is even and
    // gives red, at 5.2 seconds 5 is odd and gives yellow. This test comes first because the ones
    // below need a group to have been assigned.
    if (!groups.ballsAssigned) return {kRedPicture + int(Scene::get().timeSinceLoad()) % 2, "TABLE OPEN"};
    // Tested before the colours, since a player who has cleared a group still has it assigned.
    if (groups.cleared(rack.currentTurn)) return {kBlackPicture, "ON BLACK"};
    if (groups.ballsAssignment[rack.currentTurn] == SOLID) return {kRedPicture, "ON REDS"};
    return {kYellowPicture, "ON YELLOWS"};
}

// The picture's number and the title for the ball to play. The titles are string literals, so the
// views of them stay valid for as long as a Reading is kept.
std::pair<int, std::string_view> targetOf(const Rack& rack) {
    const int ballOn = rack.snooker.snookerTargetBall;
    switch (rack.gameMode) {
        // The target counts from 0 and the pictures from 1, so a target of 0 shows "GuiBalls/1".
        case GAME_MODE::NINE_BALL: return {rack.nineBallNextTarget + 1, "NEXT BALL"};
        case GAME_MODE::UK_EIGHT_BALL: return ukTargetOf(rack);
        case GAME_MODE::SNOOKER:
            // The pictures from red onwards run in the order of the snooker ball values: one above
            // kRed gives 17, the yellow, and six above gives 22, the black. kAnyColour has a
            // picture outside that run, so it is tested first.
            return {ballOn == Snooker::kAnyColour ? kAnyColourPicture : kRedPicture + ballOn - Snooker::kRed, ""};
        default: return {kEmptyPicture, ""};
    }
}

}  // namespace

// A single point decides: whatever widget the stage finds at the middle of the screen counts as a
// cover.
bool tableIsCovered() { return ui::Stage::get().hitTest(Vec2(Device::get().screenSize) / 2.0f) != nullptr; }

// 125 seconds give "2:05". Minutes are not carried into hours, so 3600 seconds give "60:00".
std::string formatInGameTime(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

InGamePanel::InGamePanel(Table& table, ui::Group& view) : table_(table), view_(&view) {
    view.at("band/practice/replaceBtn").onClick.add({&table.hand, &BallInHand::onClickReplaceCueBtn});
    view.at("band/matrix/numbersBtn").onTouchBegin.add({this, &InGamePanel::matrixBallNumBtnPointerDown});
    // The release is heard on the whole stage, not on the button, so that a finger which slides
    // off before lifting still ends the press.
    ui::Stage::get().onTouchEnd.add({this, &InGamePanel::matrixBallNumBtnPointerUp});
    // The toolkit's timers run after the table has moved, so the panel is never a frame behind.
    UiTimers::get().everyFrame({this, &InGamePanel::update});
}

void InGamePanel::update() {
    const GAME_MODE mode = table_.rack.gameMode;
    view_->visible = mode != GAME_MODE::EIGHT_BALL && mode != GAME_MODE::Level && table_.gameui &&
                     table_.menu.curScreen == LegacyMenu::kInGame && !tableIsCovered();
    // While hidden, the panel takes no reading and shown_ keeps the old one; the first visible
    // frame then picks up whatever has changed since.
    if (!view_->visible) return;

    // Before the first reading shown_ is empty, which differs from any reading, so the first one
    // is always written. It is stored before show receives it, and show works on the stored copy.
    if (Reading now = read(); now != shown_) show(shown_.emplace(std::move(now)));
    view_->at("matrixBallNums").visible = bShowMatrixBallUiNums;
    if (bShowMatrixBallUiNums) placeLabels();
}

// Whatever the show methods display has to be gathered here: a value that they took straight from
// the table could change without a redraw. Values that count from 0, such as the practice rack,
// become the numbers to print.
InGamePanel::Reading InGamePanel::read() const {
    const Rack& rack = table_.rack;
    const Solo& solo = rack.solo;
    const bool timed = rack.gameMode == GAME_MODE::TIME_TRIAL;
    const auto [target, targetTitle] = targetOf(rack);
    return {.mode = rack.gameMode,
            .solo = rack.isSolo(),
            .turn = rack.currentTurn,
            .target = target,
            .targetTitle = targetTitle,
            .names = table_.settings.playerNames,
            .snookerScores = rack.snooker.snookerScoresVal,
            .score = solo.scoreValue,
            .multiplier = solo.ttScoreMultiplier,
            .pots = timed ? solo.ttBackToBackPots : solo.matrixBallsPottedArray,
            .secondsLeft = timed ? table_.referee.secondsLeft() : 0,
            .lives = solo.matrixLivesLeft,
            .rack = solo.practiceCurRackNum + 1,
            .ballsLeft = int(rack.onTable.count()),
            .mayReplaceCueBall = table_.play.canRePlaceCueBall && table_.mayStrike()};
}

void InGamePanel::show(const Reading& now) {
    // The mode's enum value is used as the page index, so the controller's pages have to keep the
    // order of GAME_MODE.
    view_->controller("mode").setPage(int(now.mode));
    switch (now.mode) {
        case GAME_MODE::SNOOKER: return showSnooker(now);
        case GAME_MODE::TIME_TRIAL: return showTimeTrial(now);
        case GAME_MODE::MATRIX: return showMatrix(now);
        case GAME_MODE::PRACTICE:
            showNumber("band/practice/board/rack", now.rack);
            showNumber("band/practice/board/left", now.ballsLeft);
            view_->at("band/practice/replaceBtn").visible = now.mayReplaceCueBall;
            break;
        default:
            view_->at("band/target").setText(std::string(now.targetTitle));
            showBall("band/target/ball", now.target);
    }
}

void InGamePanel::showSnooker(const Reading& now) {
    // The player's value serves as index into names and scores and as the suffix of the widget's
    // name; one more than it is the number in the fallback title.
    for (const TURN player : {PLAYER_1, PLAYER_2}) {
        const std::string score = fmt::format("band/snooker/score{}", int(player));
        const std::string& name = now.names[player];
        // Alone, the second score is what the player's fouls have given away.
        const bool fouls = now.solo && player == PLAYER_2;
        view_->at(score + "Title")
            .setText(fouls          ? "FOULS"
                     : name.empty() ? fmt::format("Player {}", player + 1)
                                    : name);
        showNumber(score, now.snookerScores[player]);
    }
    view_->at<ui::Group>("band/snooker").controller("turn").setPage(now.turn);
    showBall("band/snooker/ball", now.target);
}

void InGamePanel::showTimeTrial(const Reading& now) {
    showNumber("band/trial/score", now.score);
    view_->at("band/trial/multiplier").setText(fmt::format("x{}", now.multiplier));
    view_->at("band/trial/time").setText(formatInGameTime(now.secondsLeft));
    // The layout decides how many places there are. With three pots, places 0 to 2 show them and
    // the rest get the empty picture; pots beyond the last place are not shown.
    for (int place = 0; place < view_->at<ui::Group>("band/trial/streak").childCount(); ++place) {
        showBall(fmt::format("band/trial/streak/{}", place),
                 place < int(now.pots.size()) ? now.pots[place] : kEmptyPicture);
    }
}

void InGamePanel::showMatrix(const Reading& now) {
    constexpr float kEmptyAlpha = 0.3f;
    showNumber("band/matrix/board/score", now.score);
    showNumber("band/matrix/board/lives", now.lives);
    size_t place = 0;
    for (const auto& ball : view_->at<ui::Group>("band/matrix/board/order").children()) {
        const bool filled = place < now.pots.size();
        ball->alpha = filled ? 1 : kEmptyAlpha;
        // place moves on only when a pot is written, so it never passes the end of the list. With
        // pots 4 and 9, the first two balls read "4" and "9", and the others are blank and faint.
        ball->setText(filled ? std::to_string(now.pots[place++]) : "");
    }
}

void InGamePanel::showNumber(const std::string& path, int number) { view_->at(path).setText(std::to_string(number)); }

void InGamePanel::showBall(const std::string& path, int picture) {
    view_->at<ui::Loader>(path).setPicture(builtInResources().load<Picture>(fmt::format("GuiBalls/{}", picture)));
}

void InGamePanel::placeLabels() {
    constexpr Vec2 kAboveBall{0, -35};
    int number = 0;
    for (const auto& label : view_->at<ui::Group>("matrixBallNums").children()) {
        // The number is raised before the lookup, so the first label belongs to ball 1, and the
        // labels have to stand in the order of the balls. A label whose ball is off the table is
        // hidden.
        const Ball* ball = table_.balls.findOnTable(++number);
        label->visible = ball != nullptr;
        if (!ball) continue;
        // Converts pixels to the stage's units. At 2 pixels to a unit, a ball at (600, 400) lies
        // at (300, 200); a label of 40 by 20 is then placed at (280, 155), which centres it on a
        // point 35 units above the ball.
        const Vec2 onScreen = table_.cameras.screenPointOf(ball->position()) / ui::Stage::get().pixelsPerUnit();
        label->position = onScreen + kAboveBall - label->size() / 2.0f;
    }
}

}  // namespace match
