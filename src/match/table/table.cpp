/*
 * Gives its node colliders and meshes made from the same outline on waking.
 */
#include "match/table/table.h"

#include "match/table/table_colliders.h"
#include "match/table/table_meshes.h"

namespace match {

void Table::awake() {
    addTableColliders(node(), outline_);
    shapeTableMeshes(node(), outline_);
}

}  // namespace match
