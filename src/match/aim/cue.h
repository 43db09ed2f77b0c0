// The cue on the table: its model, its pose and its way to and from the ball.
#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"
#include "match/table_part.h"

namespace match {

class Cue : public TablePart {
public:
    explicit Cue(Table& table);

    /// How far it is drawn back, from 0 to 1.
    double cueDistance = 0;

    double yaw() const { return cueRotValueX; }
    engine::Vec3 forward() const { return engine::directionOfYaw(cueRotValueX); }
    engine::Vec3 right() const { return engine::directionOfYaw(cueRotValueX + 90); }
    void setYaw(double degrees);
    void moveToBall();

    /// Makes both players' models anew, out of sight.
    void loadModels();
    void ChangeMyRod();
    /// Brings the shooter's cue to the ball, or sends it off the table, where it disappears.
    void toggleSelectedCue(bool val);
    void putAside() { toggleSelectedCue(false); }
    /// The same without the journey.
    void hide();
    /// Puts the shadow back under the cue's line, from the side of the ball where the spin had it.
    void centreShadow();

    // Each frame
    void followAim();
    void ease();

private:
    void loadModel(int player, const std::string& name);
    /// -1 for neither.
    void showModel(int index);
    void placeShadow();

    engine::Handle<engine::Node> cueParentObjTransform;
    engine::Handle<engine::Node> cueObjectTransform;
    engine::Handle<engine::Node> cueGroupTransform;
    /// Carries the models; it hangs under the group or under the resting place, and eases to its place there.
    engine::Handle<engine::Node> cueSetPosTransform;
    engine::Handle<engine::Node> cueSetPosHoldingParentTrans;
    engine::Handle<engine::Node> cueSetPosHoldingRotatorTrans;
    engine::Handle<engine::Node> cueShadowTransform;
    std::array<engine::Handle<engine::Node>, 2> cuesObjArray;

    double cueRotValueX = 0;
    /// How far the butt is raised, in degrees.
    double cueRotValueY = 0;
    double cueRotTargetY = 0;
    double cueRotVelY = 0;
    engine::Vec3 cueSetPosAnimVel{};
    engine::Vec3 cueSetPosRotAnimVel{};
};

}  // namespace match
