/*
 * Walks the guide's rows in table order and throws at the first that breaks a rule. A row is held
 * first against the row before it, then against the number of levels, then its action against the
 * balls of its level and the controls of a GameUI display built for the check. A row with no
 * character must also have readable places for its text and hand. The order matters, as later
 * rules index and dereference what earlier ones have vouched for.
 */
#include "app/checks/check_guide.h"

#include <algorithm>
#include <cmath>

#include "app/checks/require.h"
#include "engine/core/strings.h"
#include "framework/levels/level_info.h"
#include "framework/levels/levels.h"
#include "framework/resources/ui_package_loader.h"
#include "match/measures.h"
#include "modes/tutorial/guide_step.h"

namespace app {
using namespace engine;
using namespace KV::Scripts::module::Game;
namespace {

// The result points into the level's own list, so it must not outlive the level; null means that
// no ball has the number.
const BallInfo* findBall(const LevelInfo& level, int number) {
    const auto found = std::ranges::find(level.Balls, number, &BallInfo::ColorID);
    return found == level.Balls.end() ? nullptr : &*found;
}

void checkPlaceInLine(const GuideCSV& row, const GuideCSV* before) {
    const int line = before ? before->TaskLine : 0;
    require(row.TaskLine == line + 1 || (before && row.TaskLine == line), row, "TaskLine", "must count up from 1");
    require(row.TaskLine != 1 || row.Level == 1, row, "Level", "must be 1 in the first line");
    // Here `before` cannot be null: without it `line` is 0, and the first rule has let only 1
    // through.
    if (row.TaskLine == line) {
        require(row.Level == before->Level, row, "Level", "must be the same throughout a line");
    } else {
        require(row.DelayTime > 0, row, "DelayTime", "must be positive in a line's first row");
        require(!GuideAction(row.Type).needsDisplay(), row, "Type", "must lend no control in a line's first row");
    }
    require(row.IsRoleImg == 1 || row.IsAuto == 1 || !nextInLine(row), row, "IsAuto", "must be 1 before a line's end");
}

/// From a full hit on ball 1, the scroller must come to the angle without stepping over it.
void checkAngle(const GuideCSV& row, int angle, const LevelInfo& level) {
    constexpr int kWidestAngle = 90;
    constexpr double kThinnestCut = 60, kDegreesPerStep = 0.04;
    require(angle >= 0 && angle <= kWidestAngle, row, "Type", "needs an angle from 0 to 90");
    const BallInfo* ball = findBall(level, 1);
    require(ball, row, "Type", "needs a ball 1 in its level");

    const Vec3 way = ball->pos - findBall(level, BallInfo::kCueBall)->pos;
    // How far the ball must leave the line between the two centres, in degrees with a sign.
    const double cut = turnBetween(yawOf(way), angle);
    // In the first line the scroller turns one way only, and twice as fast.
    const bool oneWay = row.TaskLine == 1;
    // How many degrees the struck ball's way turns for one degree of aim. At 20 radii and no cut
    // that is 10, so a step of 0.04 turns it 0.4 degrees, or 0.8 in the first line. At a cut of 59
    // degrees it is about 19.4, and the first line's step of 1.55 is refused.
    const double leverage = glm::length(way) / (2 * match::kBallRadius * std::cos(glm::radians(cut)));
    // The bound on the cut must stay beside the one on the step: past 90 degrees the cosine is
    // negative, and so small a leverage would pass.
    const bool reachable =
        std::abs(cut) < kThinnestCut && (!oneWay || cut > 0) && leverage * kDegreesPerStep * (oneWay ? 2 : 1) < 1;
    require(reachable, row, "Type", "has an angle that the scroller cannot reach");
}

void checkAction(const GuideCSV& row, const LevelInfo& level, const ui::Group& display) {
    const GuideAction action(row.Type);
    // A value that is no number becomes -1, which the angle's range refuses.
    const int number = parseInt(action.value).value_or(-1);
    // Compares two truths, so it refuses a tap without the flag as well as the flag on another
    // kind of step. It stands before the early return, so rows with a character are held to it
    // too.
    require((row.ClickDesktop == 1) == (action.kind == GuideAction::kTapBall), row, "ClickDesktop",
            "must be 1 for a tap on a ball, and only then");
    if (row.IsRoleImg == 1 && row.Type == GuideAction::kNone) return;
    switch (action.kind) {
        case GuideAction::kStrike: return require(number == GuideAction::kPower, row, "Type", "needs the power 60");
        case GuideAction::kTurnToAngle: return checkAngle(row, number, level);
        case GuideAction::kClickButton:
        case GuideAction::kClickInPanel: {
            // One closing semicolon is dropped and the others become slashes: "a;b;" is looked up
            // as "a/b" and counts as inside a panel, while "a;" is plain "a" and does not.
            std::string path = action.value;
            if (path.ends_with(';')) path.pop_back();
            std::ranges::replace(path, ';', '/');
            const bool inPanel = path.find('/') != std::string::npos;
            const bool exists = display.find(path) && inPanel == (action.kind == GuideAction::kClickInPanel);
            return require(action.isAnyClick() || exists, row, "Type", "names no control of the display");
        }
        case GuideAction::kTapBall:
            require(findBall(level, number), row, "Type", "names no ball of its level");
            return require(pointedBall(row) == number, row, "HandsPos", "must point at the ball to tap");
        case GuideAction::kClickOverlay: return;
        default: require(false, row, "Type", "is no kind of step");
    }
}

}  // namespace

void checkGuideTable() {
    UIPackageLoader::AddPackage("GameUI");
    const auto display = ui::Packages::get().create("GameUI", "GameUI");
    const auto levels = Levels::Load();

    const GuideCSV* before = nullptr;
    for (const GuideCSV& row : CSVLoader::GetCSV<GuideCSV>()) {
        // The exchange hands over the previous row and stores this one in a single step, so that
        // no `continue` below can leave `before` behind.
        checkPlaceInLine(row, std::exchange(before, &row));
        // Levels are numbered from 1, and this must come before the lookup below, which takes 1
        // off to index the list.
        require(row.Level >= 1 && row.Level <= std::ssize(levels->LevelArr), row, "Level", "names no level");
        checkAction(row, *LevelInfo::Load(levels->LevelArr[row.Level - 1].levelID), *display);
        // A character speaks from its own place.
        if (row.IsRoleImg == 1) continue;
        require(GuidePlace::ofText(row).has_value(), row, "TxtPos", "must read anchor|flip|x|y");
        require(row.HandsPos == GuidePlace::kNoHand || GuidePlace::ofHand(row), row, "HandsPos",
                "must read anchor|x|y");
    }
}

}  // namespace app
