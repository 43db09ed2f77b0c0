// 3D models and effects among the widgets.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// Draws a node of the scene about its centre, out of the cameras' sight. The node sleeps while the holder is not
/// shown, and is destroyed with it.
class Holder : public Widget {
public:
    /// UI units to a scene unit.
    float zoom = 1;

    Node* content() const { return content_.get(); }
    /// Takes the node over, keeping its local place, and destroys the one held before.
    void setContent(Node& node);
    void clear();

    void read(const Markup& markup) override;
    /// For the Stage, once a frame.
    void followVisibility();

protected:
    void disposing() override;
    void paint(const Brush& brush) const override;

private:
    /// The content's parent, so that the content's own activity stays the game's to set.
    Handle<Node> mount_;
    Handle<Node> content_;
};

}  // namespace engine::ui
