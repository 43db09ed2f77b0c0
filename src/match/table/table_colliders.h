// The parts of a table that balls and casts meet, as children of its node.
//
//     layer "tableColLayer"     cushions (tag colSideTag), their jaws (colSideEndTag), pockets' back walls (colHoleTag)
//     layer "checkBallInHand"   the cloth on which a ball's centre can lie
//     layer "autoHoles"         "AutoHoles/Capsule" + i: every pocket's centre, then two more for each corner pocket
//     layer "tableUnseen"       the bed, a lid that keeps balls down, and the triggers: for each pocket its mouth
//                               "eachHolesForceTriggers/Capsule" + i, and below it "holesSoundTrigger", "holesTrigger"
#pragma once

#include "engine/scene/node.h"
#include "match/table/outline.h"

namespace match {

void addTableColliders(engine::Node& table, const Outline& outline);

}  // namespace match
