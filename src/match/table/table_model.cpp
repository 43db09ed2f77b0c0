/*
 * Builds the colliders and then the meshes from one outline, on waking.
 */
#include "match/table/table_model.h"

#include "match/table/table_colliders.h"
#include "match/table/table_meshes.h"

namespace match {

void TableModel::awake() {
    addTableColliders(node(), outline_);
    shapeTableMeshes(node(), outline_);
}

}  // namespace match
