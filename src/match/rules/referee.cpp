/*
 * Turns what the balls do into calls on the rules, and the rules' verdict into what happens on the
 * table. While a stroke runs, first touches and pots are passed on to the Rack; update watches for
 * the stop and then calls onBallStand, unless an undo is offered instead. onBallStand has the
 * stroke judged, re-spots balls, announces the turn, charges the level and prepares the next
 * stroke. The order matters, because these steps share the Rack and the Play flags.
 */
#include "match/rules/referee.h"

#include <algorithm>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/timers.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "match/measures.h"
#include "match/rules/re_spot.h"
#include "match/table.h"

namespace match {
using namespace engine;
using namespace KV::Scripts::module::Game;
using Outcome = Verdict::Outcome;

int Referee::secondsLeft() const {
    // No time counts before the toss is done. The cast below drops fractions, so with 240 seconds
    // granted and 239.5 played, 0 is left and the trial is over.
    const double played = table_.play.bTossDone ? Clock::get().gameTime() - table_.flow.ttGameStartTime : 0;
    return std::max(int(table_.rack.solo.ttCurrentTime - played), 0);
}

void Referee::update() {
    if (table_.rack.gameMode == GAME_MODE::TIME_TRIAL && secondsLeft() == 0)
        return table_.flow.scheduleGameOverWithNotif();
    // ballIsStanding latches the stop, so that it is not handled again at the next update.
    if (table_.play.ballIsStanding || !ballsHaveStopped()) return;
    table_.play.ballIsStanding = true;
    table_.undo.CheckShowBackStep() ? table_.undo.offer() : onBallStand();
}

bool Referee::ballsHaveStopped() {
    constexpr double kLongestWedged = 1;
    const BallSet& balls = table_.balls;
    const auto rolls = [](const Ball& ball) { return ball.onTable() && ball.body->speed() > BALL_STANDING_VEL; };
    const auto falls = [](const Ball& ball) { return ball.onTable() && ball.isFalling() && ball.body->solid(); };
    if (balls.cue.body->speed() >= BALL_STANDING_VEL || table_.cueBall.isTwirling()) return false;
    if (std::ranges::any_of(balls.all(), rolls)) return false;

    const auto falling = std::ranges::find_if(balls.all(), falls);
    // Nothing rolls by now, so a ball that still counts as falling is either jammed or just
    // dropping. The wait starts again from zero once there is none.
    if (falling == balls.all().end() && !falls(balls.cue)) {
        wedgedFor_ = 0;
        return true;
    }
    // Balls that jam in a pocket's mouth are as good as potted; the game must not wait for them for ever.
    wedgedFor_ += Clock::get().gameDelta();
    // An object ball goes before the cue ball, and one ball goes at each check. wedgedFor_ is not
    // cleared here, so a second jammed ball follows at the next check and not after another
    // second.
    if (wedgedFor_ > kLongestWedged)
        falling == balls.all().end() ? table_.cueBall.fallIntoPocket() : holesTriggerOnEnter(*falling);
    // This is false even when a jammed ball has just been potted, so the stop is found by a later
    // check.
    return false;
}

void Referee::checkFirstLegalBallTouch(int intName) {
    Rack& rack = table_.rack;
    // The test reads the rack as it stood before the rules are told of this touch.
    if (rack.hasGroups() && intName != kEight && !isLegalFirstTouch(rack, intName)) {
        table_.tellDisplay(&MatchDisplay::ShowBottomMsg, "击球犯规，下家放置任意球");
    }
    // Without the qualifier, the name would find this member and not the rules' function.
    match::checkFirstLegalBallTouch(rack, intName);
}

void Referee::holesTriggerOnEnter(const Ball& ball) {
    constexpr double kEightMessageDelay = 1;
    Rack& rack = table_.rack;
    ball.placeAt(ball.position());
    if (table_.play.bGameOver || table_.play.bBallInHand) return;
    ball.node->setActive(false);

    // Both values are read before potBall, which updates the shot. The change in inHoleNum shows
    // whether this pot counted; a ball can go down without counting.
    const int countedBefore = rack.shot.inHoleNum;
    const bool cleanSoFar = !rack.shot.foulInThisTurn;
    potBall(rack, ball.number);
    if (rack.shot.inHoleNum > countedBefore) {
        UserData::GetInstance().SetAchivementData(AchievementId::kBallsPotted, 1);
        if (rack.shot.inHoleNum == 2 && cleanSoFar) table_.flow.showPicture(kTwoInOneShot);
    }
    table_.play.aiPlaying ? table_.opponent.countPot() : void(++table_.stats.totalBallsPocketed);

    if (rack.isLevel()) {
        if (table_.series.isLevelOf(LevelType::Gold)) table_.tellLevel(&LevelDisplay::SetGoldPointText, ball.number);
        table_.tellLevel(&LevelDisplay::SetConditionNum);
    } else if (ball.number == kEight && rack.isFirstPole) {
        UiTimers::get().once(kEightMessageDelay, {this, &Referee::announceEightOnBreak});
    }
}

void Referee::announceEightOnBreak() { table_.flow.showPicture(kEightOnBreak); }

void Referee::onBallStand() {
    Rack& rack = table_.rack;
    Play& play = table_.play;
    // The glove may take the last ball, so it acts before the check for a cleared level.
    table_.props.UseGlove();
    endClearedLevel();
    if (play.bGameOver) return;

    // The combo belongs to whoever played the stroke, so it is counted before judgeStroke can pass
    // the turn.
    countCombo();
    if (rack.isLevel()) table_.props.placeDue();
    table_.aim.resetSpinControl();
    rack.shot.cueBallPotted ? table_.cueBall.resetCueBallToStart() : table_.cueBall.rest();

    const Verdict verdict = judgeStroke(rack);
    switch (verdict.outcome) {
        case Outcome::Won: return table_.flow.endRack(verdict.winner);
        case Outcome::GameOver: return table_.flow.scheduleGameOverWithNotif();
        case Outcome::ReRack: return callReRack();
        case Outcome::NextRack: table_.setup.soloModesNextRack(); break;
        case Outcome::PlayOn: break;
    }
    reSpot(verdict.reSpot);
    announceTurn(verdict);

    if (verdict.ballInHand) play.bBallInHand = true;
    chargeLevelBudget(verdict);
    // The flag is cleared only now, because countCombo, announceTurn and chargeLevelBudget need it
    // as it was during the stroke; prepareNextStroke gets the old value as an argument. The early
    // returns above leave it set, so a re-rack does not use up the opening stroke here.
    const bool firstStroke = std::exchange(rack.isFirstPole, false);
    if (rack.gameMode == GAME_MODE::PRACTICE) play.canRePlaceCueBall = true;
    prepareNextStroke(firstStroke);
}

void Referee::endClearedLevel() {
    // LevelProps::UseDestroyBall calls this too, outside a stop. The bGameOver test keeps a level
    // that is already over from being won.
    if (!table_.rack.isLevel() || table_.play.bGameOver || table_.balls.firstOnTable()) return;
    table_.flow.LevelGameOver();
    table_.tellLevel(&LevelDisplay::ShowWinUI);
}

void Referee::countCombo() {
    const Rack& rack = table_.rack;
    // A counted pot on the opening stroke, or by the second player, resets the combo just as a
    // miss does.
    const bool goesOn = rack.shot.isHole() && !rack.isFirstPole && rack.currentTurn == PLAYER_1;
    table_.tellDisplay(goesOn ? &MatchDisplay::SetCombo : &MatchDisplay::ResetCombo);
    if (rack.shot.isHole() && rack.isFirstPole && !rack.isLevel() && !rack.shot.foulInThisTurn) {
        table_.tellDisplay(&MatchDisplay::ShowBottomMsg, "开台进球，不分配花色");
    }
}

void Referee::callReRack() {
    constexpr double kDelay = 3;
    table_.play.ballsReplaced = false;
    // On the computer's turn the cue ball is taken in hand; otherwise it goes back near
    // cueBallPosOnHit at once, ahead of the other balls.
    table_.play.bBallInHand = table_.rack.computersTurn();
    if (!table_.play.bBallInHand) table_.cueBall.placeNear(table_.cueBall.cueBallPosOnHit());
    GameTimers::get().once(kDelay, {&table_.setup, &RackSetup::replaceAllBalls});
}

void Referee::reSpot(const std::vector<int>& numbers) {
    constexpr double kHeldFor = 0.5;
    BallSet& balls = table_.balls;
    for (const int number : numbers) {
        const Ball& ball = balls.numbered(number);
        if (number == kNine) {
            ball.placeAt(balls.nearestFreeSpot(table_.setup.spotOf(kNine), ball));
            continue;
        }
        // A colour comes back onto a table that is held still for a moment.
        ball.placeAt(snookerReSpotColorBall(balls, ball));
        balls.setAllBallKinematic(true);
        GameTimers::get().once(kHeldFor, {this, &Referee::snookerNonKinematicAfterReSpot});
    }
}

// bBallInHand is read when the timer fires, not when it is started: onBallStand sets it after
// reSpot, and the balls must stay held while the cue ball is in hand.
void Referee::snookerNonKinematicAfterReSpot() { table_.balls.setAllBallKinematic(table_.play.bBallInHand); }

void Referee::announceTurn(const Verdict& verdict) {
    const Rack& rack = table_.rack;
    if (verdict.groupsFixed && rack.gameMode == GAME_MODE::EIGHT_BALL && rack.modeType == MODE_TYPE::SINGLE_PLAYER) {
        table_.flow.showPicture(rack.groups.ballsAssignment[PLAYER_1] == SOLID ? kYouPlaySolids : kYouPlayStripes);
    }
    if (!verdict.turnPassed) {
        if (!rack.isFirstPole) table_.tellDisplay(&MatchDisplay::ShowBottomMsg, "继续击球");
        return;
    }

    if (!rack.shot.foulInThisTurn) table_.tellDisplay(&MatchDisplay::ShowBottomMsg, "正常击球，切换击球权");
    // The turn has already passed, so currentTurn names the player who comes next.
    table_.tellDisplay(&MatchDisplay::SetHeadEffect, rack.currentTurn == PLAYER_1);
    if (rack.computersTurn()) return table_.opponent.beginVisit();

    table_.flow.showPicture(kYourTurn);
    ++LevelStaticData::get().RodNum;
    if (UserData::GetInstance().shake == 1) Device::get().vibrate();
    table_.stroke.setInitialStrikePower();
}

/// The first stroke of a level is free, unless it costs the cue ball.
void Referee::chargeLevelBudget(const Verdict& verdict) {
    constexpr int kScratchSeconds = 10;
    const Series& series = table_.series;
    // This relies on onBallStand clearing isFirstPole later. An opening stroke that gives ball in
    // hand is charged in a normal level but not in a gold one, and a time level looks at ball in
    // hand alone.
    const bool charged = !table_.rack.isFirstPole;
    if (series.isLevelOf(LevelType::Normal) && (verdict.ballInHand || charged)) {
        table_.tellLevel(&LevelDisplay::SetLastCount, verdict.ballInHand, false);
    }
    if (series.isLevelOf(LevelType::Time) && verdict.ballInHand)
        table_.tellLevel(&LevelDisplay::LoopTime2, kScratchSeconds);
    if (series.isLevelOf(LevelType::Gold) && charged) table_.tellLevel(&LevelDisplay::SetLastCount, false, true);
}

void Referee::prepareNextStroke(bool firstStroke) {
    const Rack& rack = table_.rack;
    Play& play = table_.play;
    table_.aim.dropFoundYaw();
    // Outside levels the cue turns to a ball that may be played. In a level it is only settled again after a stroke
    // that was not the first, and then turned to a pot when the level's help is due; a gold level gives no help.
    if (!rack.isLevel() || !firstStroke) table_.aim.doAutoTarget();
    if (rack.isLevel() && !table_.series.isLevelOf(LevelType::Gold)) table_.autoAim.aim();

    // Both are cleared before aiStart, so nothing carries over from the visit before.
    play.aiPlaying = Device::get().keepScreenAwake = false;
    if (!play.bTossDone || play.bGameOver) return;
    // The computer is asked before the test for ball in hand, so on its turn neither the player's
    // hand nor the turn controls are brought up.
    if (rack.computersTurn()) return table_.opponent.aiStart();
    if (play.bBallInHand) {
        table_.tellDisplay(&MatchDisplay::SetActive, false);
        return table_.hand.goToBallInHand();
    }

    table_.showTurnControls();
    if (rack.currentTurn != PLAYER_1) return;
    // Without a ball of the player's own to aim at, the cue and the camera keep their direction.
    if (const Ball* own = table_.indicators.firstOfMyBalls()) table_.aim.resetCueAndCamDirection(own);
}

}  // namespace match
