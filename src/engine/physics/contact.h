// How components hear of what their node's collider meets.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    /// From `other` towards `own`.
    Vec3 normal;
};

/// A second base for a component. Running components of both nodes are told, the moving body's first, at the very
/// moment inside the step: the bounce has happened and every node is where it then is. They may change anything, and
/// the rest of the step goes on from what they leave.
class ContactListener {
public:
    /// An impact. Lying or leaning on something is not one.
    virtual void onContact(const Contact& /*contact*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    /// At the end of every step that leaves a body inside a trigger.
    virtual void onTriggerStay(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
