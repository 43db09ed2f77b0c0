// A playing table, built from its outline (see outline.h) when its node first becomes active.
#pragma once

#include "engine/scene/component.h"
#include "match/table/outline.h"

namespace match {

/// Adds the children that table_colliders.h lists, and gives their meshes to those that table_meshes.h lists.
class TableModel : public engine::Component {
public:
    explicit TableModel(const engine::Element& data) : outline_(data) {}

    const Outline& outline() const { return outline_; }

private:
    void awake() override;

    Outline outline_;
};

}  // namespace match
