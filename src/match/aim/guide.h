// The aim guide: where a stroke will go, and the lines that show it.
#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "match/match_types.h"
#include "match/table_part.h"

namespace match {

/// A stroke up to its first contact, and the ways out of it.
struct AimLine {
    /// What the cue ball meets: an object ball by its number, or else the table.
    int ball = 0;
    bool cushion = false;
    double distance = 0;
    /// The cue ball's centre at the contact.
    engine::Vec3 guideColRingPosVec{};
    engine::Vec3 cueBallDirection{};
    /// Where the object ball's line starts, and its direction without and with the throw of side spin.
    engine::Vec3 targetOrigin{};
    engine::Vec3 lineOfCentres{};
    engine::Vec3 lastTargetVector{};
};

/// Nothing when there is nothing in that direction. `sideSpin` is from -1 to 1.
std::optional<AimLine> predictLine(const engine::Vec3& from, const engine::Vec3& direction, double sideSpin);

class Guide : public TablePart {
public:
    explicit Guide(Table& table);

    /// Follows the cue as it now points.
    const AimLine& updateGuide();
    /// NO hides it.
    void showGuideWithType(GUIDE_TYPE val);
    const AimLine& line() const { return line_; }

    /// The tutorial's target line from the level's first ball, at this yaw; -1 hides it.
    void SetGuideline2(int angel);

private:
    void placeLines();
    void showLines();
    double targetLineLength() const;
    void setGuideColorWhite() { tint(false); }
    void setGuideColorRed() { tint(true); }
    void tint(bool red);

    AimLine line_;
    GUIDE_TYPE shown_ = GUIDE_TYPE::NO;
    bool guideLineIsRed = false;
    /// The hardest guide does not show the object ball's line again once the aim has left the balls.
    bool leftTheBalls_ = false;

    engine::Handle<engine::Node> guideMainLineTransform;
    engine::Handle<engine::Node> guideColRingTransform;
    engine::Handle<engine::Node> guideDirCueBallTrans;
    engine::Handle<engine::Node> guideDirTargetTrans;
};

}  // namespace match
