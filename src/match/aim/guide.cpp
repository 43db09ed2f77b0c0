/*
 * Predicts what the cue ball will meet along the cue's line and draws the lines that show it.
 * updateGuide runs predictLine, keeps the result in line_, then colours, places and shows the
 * lines from it. The guide type, the red state and leftTheBalls_ together decide in showLines
 * which nodes are seen, so a change to any of them has to be followed by showLines. The prediction
 * goes on while the guide is hidden, because callers also use the returned line.
 */
#include "match/aim/guide.h"

#include <cmath>

#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "framework/levels/level_static_data.h"
#include "match/measures.h"
#include "match/rules/rules.h"
#include "match/table.h"

namespace match {
using namespace engine;
using KV::Scripts::module::Game::LevelStaticData;
namespace {

constexpr Color guideRedColor{1, 0, 0, 0.509804f};
constexpr Color guideWhiteColor{1, 1, 1, 0.470588f};

const LayerMask kObstacles = ballLineLayerMask | kDefaultLayer;

Vec3 turned(const Vec3& direction, double degrees) { return directionOfYaw(yawOf(direction) + degrees); }

/// The cue ball leaves at a right angle to the line of centres, except that it turns there from straight on over the
/// first degrees of cut.
Vec3 reboundOffBall(const Vec3& direction, const Vec3& lineOfCentres) {
    constexpr double kTurnPerDegreeOfCut = 18;
    const double cut = turnBetween(yawOf(lineOfCentres), yawOf(direction));
    // A cut of 0 goes straight on, 2 degrees turn it by 36, and from 5 degrees on it is the full
    // 90, to the side given by the cut's sign.
    return turned(lineOfCentres, glm::clamp(cut * kTurnPerDegreeOfCut, -90.0, 90.0));
}

/// Moves a line to start at a point, keeping it at its own height above the cloth.
void lay(Node& line, const Vec3& start, const Vec3& direction) {
    line.setPosition(atHeight(start, line.position().y));
    line.setEuler({0, yawOf(direction), 0});
}

void stretch(Node& line, double length) {
    // The length is never below zero; a main line shorter than its gap before the ring would
    // otherwise flip over.
    line.setLocalScale({line.localScale().x, line.localScale().y, std::max(length, 0.0)});
}

}  // namespace

// Sweeps a sphere along the direction and describes the first thing met, or returns nothing if the
// way is empty. A ball number of 0 means that no ball was hit.
std::optional<AimLine> predictLine(const Vec3& from, const Vec3& direction, double sideSpin) {
    constexpr double kMostThrow = 6, kLineInset = 0.5;
    const auto hit = Physics::get().sphereCast(from, S_CAST_RADIUS_BIG, direction, kCastReach, kObstacles);
    if (!hit) return std::nullopt;

    const std::string& tag = hit->collider->node().tag;
    AimLine line{.ball = tag == kBallTag ? ballNumberOf(*hit->collider) : 0,
                 .cushion = tag == kCushionTag,
                 .distance = hit->distance,
                 .guideColRingPosVec = hit->point + hit->normal * kBallRadius,
                 .targetOrigin = hit->point - hit->normal * kLineInset,
                 .lineOfCentres = -hit->normal,
                 .lastTargetVector = turned(-hit->normal, kMostThrow * sideSpin)};
    line.cueBallDirection = line.ball ? reboundOffBall(direction, -hit->normal) : glm::reflect(direction, hit->normal);
    return line;
}

Guide::Guide(Table& table)
    : TablePart(table),
      guideMainLineTransform(&sceneObject("guideMainLine")),
      guideColRingTransform(&sceneObject("guideColRing")),
      guideDirCueBallTrans(&sceneObject("guideDirCueBall")),
      guideDirTargetTrans(&sceneObject("guideDirTarget")) {
    constexpr double kCueBallLineLength = 1.6;
    // Set once, as placeLines never stretches this line.
    stretch(guideDirCueBallTrans->at("scaler"), kCueBallLineLength);
    setGuideColorWhite();
    showLines();
}

const AimLine& Guide::updateGuide() {
    // The cue's direction is used, not the aim's yaw, so the line also holds for a cue turned by
    // the AI.
    const auto line = predictLine(table_.balls.cue.position(), table_.cue.forward(), table_.aim.spinValues.x);
    // With nothing in the way, the last line found stays in use.
    if (!line) return line_;
    line_ = *line;
    if (shown_ == GUIDE_TYPE::NO) return line_;

    // Once set, this stays until showGuideWithType is called, even if the line comes back to a
    // ball.
    leftTheBalls_ |= !line_.ball;
    const bool warns = table_.settings.redGuideEnabled && !table_.rack.isSolo();
    const bool red = warns && line_.ball && !isLegalFirstTouch(table_.rack, line_.ball);
    if (red != guideLineIsRed) red ? setGuideColorRed() : setGuideColorWhite();
    placeLines();
    showLines();
    return line_;
}

void Guide::showGuideWithType(GUIDE_TYPE val) {
    shown_ = val;
    leftTheBalls_ = false;
    showLines();
}

void Guide::placeLines() {
    constexpr double kGapBeforeRing = 0.43;
    lay(*guideMainLineTransform, table_.balls.cue.position(), table_.cue.forward());
    stretch(*guideMainLineTransform, line_.distance - kGapBeforeRing);
    // A fixed direction, so the ring doesn't turn with the aim.
    lay(*guideColRingTransform, line_.guideColRingPosVec, kRight);
    lay(*guideDirCueBallTrans, line_.guideColRingPosVec, line_.cueBallDirection);
    lay(*guideDirTargetTrans, line_.targetOrigin, line_.lastTargetVector);
    stretch(guideDirTargetTrans->at("scaler"), targetLineLength());
}

/// The thinner the cut, the shorter the line; it stops at the next ball or cushion.
double Guide::targetLineLength() const {
    constexpr double kPlainLength = 3, kThinnestShare = 0.1;
    constexpr int kPointsPerUnit = 10;
    const LevelStaticData& bonuses = LevelStaticData::get();
    // Whole units only: 25 points give 2.
    const int videoUnits = bonuses.PropertyGuideAD / kPointsPerUnit;
    const double full = kPlainLength + LevelStaticData::GetRodProperty(LevelStaticData::kGuideBonus) / kPointsPerUnit +
                        bonuses.PropertyGuide + videoUnits;
    // With no bonuses the full length is 3: a straight shot shows 3.3, a cut of 60 degrees 1.8 and
    // one of 90 degrees 0.3.
    const double length = (glm::dot(table_.cue.forward(), line_.lineOfCentres) + kThinnestShare) * full;
    const auto hit = Physics::get().raycast(line_.targetOrigin, line_.lineOfCentres, length, kObstacles);
    return hit ? hit->distance : length;
}

void Guide::showLines() {
    const bool shown = shown_ != GUIDE_TYPE::NO;
    const bool hard = shown_ == GUIDE_TYPE::MED;
    const bool firstPlayer = table_.rack.currentTurn == PLAYER_1;
    const bool videoLine = firstPlayer && LevelStaticData::get().PropertyGuideAD != 0;
    const bool white = shown && !guideLineIsRed;

    guideMainLineTransform->setActive(shown);
    guideColRingTransform->at("mesh").setActive(white);
    guideColRingTransform->at("mesh1").setActive(shown && guideLineIsRed);
    // With the MED guide this line shows whatever was hit, unless the first player has the video
    // line; the other types need a ball or a cushion.
    guideDirCueBallTrans->setActive(white && (hard ? !videoLine : line_.ball || line_.cushion));
    guideDirTargetTrans->setActive(shown && line_.ball && !(hard && leftTheBalls_));
    guideDirTargetTrans->at("scaler/mesh").setActive(white);
    // The first player's extra mesh depends on the video line alone, the second's on the LONG
    // guide while it is white.
    guideDirTargetTrans->at("scaler/mesh2").setActive(firstPlayer ? videoLine : white && shown_ == GUIDE_TYPE::LONG);
}

void Guide::tint(bool red) {
    guideLineIsRed = red;
    // Only the main line changes colour; the ring has a mesh for each colour, which showLines
    // switches.
    guideMainLineTransform->at("mesh").require<Drawable>().color = red ? guideRedColor : guideWhiteColor;
}

void Guide::SetGuideline2(int angel) {
    Node& line = sceneObject("guideDirTarget2");
    const Ball* ball = table_.balls.FindLevelBallsByIndexActive(1);
    // An angle of -1 hides the line, as does a missing ball.
    line.at("scaler").setActive(angel != -1 && ball);
    if (ball) lay(line, ball->position(), directionOfYaw(angel));
}

}  // namespace match
