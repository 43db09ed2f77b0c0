#include "modes/display/side_columns.h"

#include "engine/ui/stage.h"
#include "match/table.h"

namespace KV::Scripts::module::Game {
using namespace engine;

Vec2 columnInsets(const match::Table& table) {
    /// The room that a 16:9 screen leaves beside the table's frame.
    constexpr float kRoomLaidOutFor = 169;
    ui::Stage& stage = ui::Stage::get();
    const Rect frame = table.cameras.frameOnScreen();
    const float left = frame.origin.x / stage.pixelsPerUnit();
    const float right = stage.root().size().x - frame.end().x / stage.pixelsPerUnit();
    return glm::max(Vec2(left, right) - kRoomLaidOutFor, 0.0f);
}

}  // namespace KV::Scripts::module::Game
