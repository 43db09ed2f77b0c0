// The shapes that bodies and casts meet. Each is centred on its node and follows the node's place and scale.
//
//     <sphereCollider radius="0.75" restitution="0.95"/>
//     <boxCollider size="2 1 4" role="trigger"/>               role: solid (the default), trigger or castsOnly
//     <capsuleCollider radius="0.5" height="3"/>               along the node's y; the height includes the caps
#pragma once

#include "engine/physics/volume.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Element;
class RigidBody;

enum class ColliderRole { Solid, Trigger, CastsOnly };

class Collider : public Component {
public:
    /// The body on the same node, if there is one.
    RigidBody* body() const;
    ColliderRole role() const { return role_; }
    bool isTrigger() const { return role_ == ColliderRole::Trigger; }
    /// The share of the closing speed that a bounce gives back. Of two colliders, the lower counts.
    double restitution() const { return restitution_; }
    /// The node's layer when the collider started running.
    LayerMask layer() const { return layer_; }

    /// In the world.
    const Volume& volume() const {
        if (stale_) place();
        return volume_;
    }
    const Bounds& bounds() const {
        if (stale_) place();
        return bounds_;
    }

protected:
    Collider(ColliderRole role, double restitution) : role_(role), restitution_(restitution) {}
    explicit Collider(const Element& data);

    /// The radius and half size on a node of this scale.
    virtual Volume scaled(const Vec3& scale) const = 0;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override { stale_ = moved_ = true; }

private:
    friend class Stepper;

    void place() const;
    /// Moves the shape ahead of its node, which catches up in `moveNode`.
    void shift(const Vec3& travel);
    void moveNode();

    LayerMask layer_ = 0;
    mutable bool stale_ = true;
    /// Since the stepper last looked.
    bool moved_ = true;
    mutable Bounds bounds_;
    mutable Volume volume_;
    bool aheadOfNode_ = false;
    ColliderRole role_;
    double restitution_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(double radius, ColliderRole role = ColliderRole::Solid, double restitution = 0)
        : Collider(role, restitution), radius_(radius) {}
    explicit SphereCollider(const Element& data);

private:
    Volume scaled(const Vec3& scale) const override;

    double radius_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vec3& size, ColliderRole role = ColliderRole::Solid, double restitution = 0)
        : Collider(role, restitution), size_(size) {}
    explicit BoxCollider(const Element& data);

private:
    Volume scaled(const Vec3& scale) const override;

    Vec3 size_;
};

class CapsuleCollider : public Collider {
public:
    CapsuleCollider(double radius, double height, ColliderRole role = ColliderRole::Solid, double restitution = 0)
        : Collider(role, restitution), radius_(radius), height_(height) {}
    explicit CapsuleCollider(const Element& data);

private:
    Volume scaled(const Vec3& scale) const override;

    double radius_;
    double height_;
};

}  // namespace engine
