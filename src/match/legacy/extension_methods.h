// Setters that change one axis of a node or a widget and keep the others.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace match::ExtensionMethods {

inline void SetLocalPositionX(engine::Node& node, double x) {
    engine::Vec3 at = node.localPosition();
    at.x = x;
    node.setLocalPosition(at);
}

inline void SetLocalPositionY(engine::Node& node, double y) {
    engine::Vec3 at = node.localPosition();
    at.y = y;
    node.setLocalPosition(at);
}

inline void SetEulerAnglesY(engine::Node& node, double y) {
    engine::Vec3 angles = node.euler();
    angles.y = y;
    node.setEuler(angles);
}

/// A widget turns about the axis out of the screen.
inline void SetLocalEulerAnglesZ(engine::ui::Widget& widget, float z) { widget.rotation = z; }
inline void SetScaleX(engine::ui::Widget& widget, float x) { widget.scale.x = x; }
/// A widget's anchored position is how far it stands from where the layout puts it.
inline void SetAnchoredPositionX(engine::ui::Widget& widget, float x) { widget.offset.x = x; }
inline void SetAnchoredPositionY(engine::ui::Widget& widget, float y) { widget.offset.y = y; }

}  // namespace match::ExtensionMethods
