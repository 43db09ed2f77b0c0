// Moving bodies, and asking what lies in the way.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "engine/physics/stepper.h"

namespace engine {

struct Hit {
    Collider* collider;
    /// On the collider's surface.
    Vec3 point;
    /// Out of the collider.
    Vec3 normal;
    /// How far the cast's centre went.
    double distance;
};

/// Knows every running collider. Casts find any whose layer is in the mask, triggers too, where its node now is;
/// they ignore those that they start inside.
class Physics : public Service<Physics> {
public:
    /// Moves the bodies on by Clock::kFixedStep.
    void step() { stepper_.step(); }

    std::optional<Hit> sphereCast(const Vec3& origin, double radius, const Vec3& direction, double maxDistance,
                                  LayerMask layers) const;
    std::optional<Hit> raycast(const Vec3& origin, const Vec3& direction, double maxDistance, LayerMask layers) const {
        return sphereCast(origin, 0, direction, maxDistance, layers);
    }
    bool overlapsSphere(const Vec3& centre, double radius, LayerMask layers) const;

    // For colliders and bodies

    void add(Collider& collider);
    void remove(Collider& collider);
    void bodiesChanged() { stepper_.forgetColliders(); }

private:
    std::vector<Collider*> colliders_;
    /// The same again by layer, so that a cast never looks at the others.
    std::map<LayerMask, std::vector<Collider*>> layers_;
    Stepper stepper_{colliders_};
};

/// Lets templates name the body and the colliders.
void registerPhysicsComponents();

}  // namespace engine
