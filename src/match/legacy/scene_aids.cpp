/*
 * Predicts a shot with two casts: a sphere swept from one ball towards the other finds the
 * contact, and a ray from the struck ball along the reversed normal finds what lies in its way.
 */
#include "match/legacy/scene_aids.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "match/measures.h"

namespace match {
using namespace engine;

void Test2::start() {
    // An empty path leaves a handle that was set from code as it is.
    if (!whiteBallPath_.empty()) whiteBall = &sceneObject(whiteBallPath_);
    if (!targetBallPath_.empty()) targetBall = &sceneObject(targetBallPath_);
}

void Test2::update() {
    constexpr double kReach = 100;
    // Two balls in one place would give normalize a zero vector, and the direction would not be a
    // number.
    if (!whiteBall || !targetBall || whiteBall->position() == targetBall->position()) return;
    const Physics& physics = Physics::get();
    const Vec3 towards = glm::normalize(targetBall->position() - whiteBall->position());
    const auto contact = physics.sphereCast(whiteBall->position(), S_CAST_RADIUS_FULL, towards, kReach, ballsLayerMask);
    if (!contact) return;
    // The struck node need not be targetBall: one that lies nearer on the way is hit first, and
    // the ray starts from there.
    const Vec3 struck = contact->collider->node().position();
    if (const auto next = physics.raycast(struck, -contact->normal, kReach, ballLineLayerMask))
        logInfo("{}", next->collider->node().name);
}

}  // namespace match
