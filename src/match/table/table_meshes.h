// The parts of a table that are seen. Its template gives these children a <mesh/> with their look; here they get
// their triangles:
//
//     "topBoard"    the cloth of bed and cushions, its picture spread over the whole table
//     "nap"         the same again, to lie over it as a veil
//     "weave"       the same again, with a picture to every unit
//     "shade"       the shadows of the cushions on the bed and of the table on the floor
//     "rail"        the wooden frame; the picture's top is its inner edge, and it repeats once a unit
//     "caps"        the metal around each pocket, likewise but with the picture once to a cap
//     "holes", "gloom", "sights", "screws"     a picture each; the gloom swallows a falling ball
#pragma once

#include "engine/scene/node.h"
#include "match/table/outline.h"

namespace match {

void shapeTableMeshes(engine::Node& table, const Outline& outline);

}  // namespace match
