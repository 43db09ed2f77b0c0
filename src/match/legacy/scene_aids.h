// Aids for those who work on the game scene.
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace match {

/// Setters that change one axis and keep the others: `SetLocalPosition<Y>(node, 2)`.
namespace ExtensionMethods {

enum Axis { X, Y, Z };

template <Axis axis, class Vector>
Vector with(Vector vector, double value) {
    vector[axis] = typename Vector::value_type(value);
    return vector;
}

// clang-format off
template <Axis a> void SetPosition(engine::Node& n, double v) { n.setPosition(with<a>(n.position(), v)); }
template <Axis a> void SetPosition(engine::RigidBody& body, double v) { SetPosition<a>(body.node(), v); }
template <Axis a> void SetLocalPosition(engine::Node& n, double v) { n.setLocalPosition(with<a>(n.localPosition(), v)); }
template <Axis a> void SetEulerAngles(engine::Node& n, double v) { n.setEuler(with<a>(n.euler(), v)); }
template <Axis a> void SetLocalEulerAngles(engine::Node& n, double v) { n.setLocalEuler(with<a>(n.localEuler(), v)); }
template <Axis a> void SetScale(engine::Node& n, double v) { n.setLocalScale(with<a>(n.localScale(), v)); }
/// Turns further, about that axis.
template <Axis a> void SetRotation(engine::Node& n, double v) { n.rotate(with<a>(engine::Vec3(0), v)); }
template <Axis a> void SetAnchoredPosition(engine::ui::Widget& w, double v) { w.position = with<a>(w.position, v); }
template <Axis a> void SetSize(engine::ui::Widget& w, double v) { w.setSize(with<a>(w.size(), v)); }
// clang-format on

inline void AddPosition(engine::Node& node, const engine::Vec3& by) { node.setPosition(node.position() + by); }
inline void AddRotation(engine::Node& node, const engine::Vec3& by) { node.setEuler(node.euler() + by); }
inline void AddScale(engine::Node& node, const engine::Vec3& by) { node.setLocalScale(node.localScale() + by); }

}  // namespace ExtensionMethods

/// Each frame, logs what `targetBall` would run into if `whiteBall` were played at it.
class Test2 : public engine::Behaviour {
public:
    engine::Handle<engine::Node> whiteBall;
    engine::Handle<engine::Node> targetBall;

private:
    void update() override;
};

}  // namespace match
