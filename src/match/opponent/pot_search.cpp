/*
 * Looks for an exact pot by simulating the stroke at one cue angle after another. Candidates are
 * taken in the caller's order, and the first with a pot wins; pots are not compared with each
 * other. A Probe starts with a full hit on its ball, which must be in plain sight, and turns
 * towards the cut. At each angle it casts the cue ball to the contact and then the struck ball to
 * an aim point. The result holds the yaw for the cue, the aim point reached and the side of the
 * cut.
 */
#include "match/opponent/pot_search.h"

#include <algorithm>

#include "engine/core/log.h"
#include "match/aim/lines.h"

namespace match {
using namespace engine;
namespace {

/// A cut of 75 degrees or more is not tried.
constexpr double kThinnestPot = 105;
// With kMostProbes this bounds the turn for one aim point: the last of 749 probes lies 748 * 0.1 =
// 74.8 degrees from the first.
constexpr double kTurnPerProbe = 0.1;
constexpr int kMostProbes = 749;

/// One candidate's search. The probe goes on from one aim point to the next without turning back.
class Probe {
public:
    // The ball is held by reference, so the candidate list must outlive the probe. yaw_ is worked
    // out from ballPos, which therefore has to stay declared before it.
    Probe(const Vec3& cueBall, const Ball& ball)
        : cueBall_(cueBall), ball_(ball), ballPos(ball.position()), yaw_(yawOf(ballPos - cueBall)) {}

    // Must be asked before AIFindHole turns yaw_, as it tests the full hit. The cast has a ball's
    // full radius, so another ball or a cushion that would just be brushed hides the candidate.
    bool seesBall() const {
        const auto hit = Physics::get().sphereCast(cueBall_, S_CAST_RADIUS_FULL, directionOfYaw(yaw_),
                                                   glm::distance(cueBall_, ballPos), ballLineLayerMask);
        return hit && isTheBall(*hit);
    }

    /// Tries the aim points from the nearest to the ball on; the probe goes on from one to the next without turning
    /// back.
    std::optional<FoundPot> AIFindHole(std::vector<Handle<Node>>& holeList) {
        // Reorders the caller's list in place; each candidate sorts it again by its own distances.
        std::ranges::stable_sort(holeList, [this](const auto& a, const auto& b) { return CompareByDis(*a, *b); });
        for (const Handle<Node>& aimPoint : holeList) {
            if (!isWorthTrying(*aimPoint)) continue;
            if (auto found = AITestAutoHole(*aimPoint)) return found;
        }
        return std::nullopt;
    }

    bool CompareByDis(const Node& a, const Node& b) const {
        return glm::distance(a.position(), ballPos) < glm::distance(b.position(), ballPos);
    }

    bool isWorthTrying(const Node& aimPoint) const {
        // An angle above 105 means a cut under 75 degrees. The cheap angle test comes first and
        // spares the cast.
        return potAngle(cueBall_, ballPos, aimPoint.position()) > kThinnestPot && hasPathTo(aimPoint);
    }

    std::optional<FoundPot> AITestAutoHole(const Node& chosen) {
        const double side = checkPointSide(cueBall_, ballPos, chosen.position());
        for (int TestCount = 0; TestCount < kMostProbes; ++TestCount, yaw_ += side * kTurnPerProbe) {
            const auto contact = strike();
            // Once the ball is no longer met first, or a cushion is in the way, this aim point is
            // given up.
            if (!contact) return std::nullopt;
            const Node* reached = aimPointAlong(*contact);
            // The ball is hit but would reach no aim point yet, so the loop turns on by one step.
            if (!reached) continue;

            if (reached != &chosen) {
                logInfo("洞口发生了变化....{}", reached->name);
                // The ball may run to another aim point than the one sought. That is accepted if
                // its path is clear, which has been checked only for the chosen one.
                if (!hasPathTo(*reached)) return std::nullopt;
            }
            // Position and side come from the aim point reached, so the caller's force and error
            // fit the actual pot.
            return FoundPot{ball_.number, yaw_, reached->position(),
                            checkPointSide(cueBall_, ballPos, reached->position())};
        }
        logInfo("没有找到合适的角度....................");
        return std::nullopt;
    }

private:
    bool isTheBall(const Hit& hit) const { return &hit.collider->node() == ball_.node.get(); }

    bool hasPathTo(const Node& aimPoint) const {
        // The aim point is moved to the ball's height so that the cast runs level.
        return isWayClear(ballPos, atHeight(aimPoint.position(), ballPos.y), S_CAST_RADIUS_FULL, ballLineLayerMask);
    }

    /// The contact with the candidate, if the probe meets it before any other ball or cushion.
    std::optional<Hit> strike() const {
        constexpr double kRadiusPastCushions = 0.45 * ballScale;
        const Physics& physics = Physics::get();
        const Vec3 direction = directionOfYaw(yaw_);
        // The probe is slightly thinner than a ball, 0.735 against 0.75, and for cushions thinner
        // still, 0.675, so that a ball lying near a cushion can be played.
        const auto hit = physics.sphereCast(cueBall_, S_CAST_RADIUS_BIG, direction, kCastReach, ballsLayerMask);
        if (!hit || !isTheBall(*hit)) return std::nullopt;
        // The cast stops at the contact, so cushions behind the ball do not count.
        if (physics.sphereCast(cueBall_, kRadiusPastCushions, direction, hit->distance, tableSideLayerMask))
            return std::nullopt;
        return hit;
    }

    /// The aim point that the struck ball would roll to.
    static const Node* aimPointAlong(const Hit& contact) {
        constexpr double kRadiusPastJaws = 0.4 * ballScale;
        const Physics& physics = Physics::get();
        // Stepping back along the normal by the cast's radius gives the cue ball's centre at
        // contact. A ray from there against the normal passes through the struck ball's centre,
        // which is the way it will roll.
        const Vec3 start = contact.point + contact.normal * S_CAST_RADIUS_BIG;
        const auto hit = physics.raycast(start, -contact.normal, kCastReach, aimPointsLayerMask);
        // The cast stops a ball's radius short. With its own radius of 0.6 its front ends 0.15
        // before the aim point, so what lies beyond cannot spoil the pot. Other balls are left to
        // hasPathTo.
        if (!hit || physics.sphereCast(start, kRadiusPastJaws, -contact.normal, hit->distance - kBallRadius,
                                       tableSideLayerMask)) {
            return nullptr;
        }
        return &hit->collider->node();
    }

    Vec3 cueBall_;
    const Ball& ball_;
    Vec3 ballPos;
    double yaw_;
};

}  // namespace

// The aim points come by value because the search sorts them, and the table's own list keeps its
// order. An empty candidate list gives no pot.
std::optional<FoundPot> AIFindTargetBallBest(const Vec3& cueBall, const std::vector<Ball>& candidates,
                                             std::vector<Handle<Node>> holeList) {
    for (const Ball& ball : candidates) {
        Probe probe(cueBall, ball);
        if (!ball.onTable() || !probe.seesBall()) continue;
        if (auto found = probe.AIFindHole(holeList)) {
            logInfo("找到角度了....................");
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace match
