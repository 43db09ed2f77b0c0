// The table that stands in the room, and the room.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "framework/levels/level_info.h"
#include "match/setup/table_settings.h"

namespace match {

/// The built-in template of the table that a level is played on.
std::string tableTemplateOf(const KV::Scripts::module::Game::LevelInfo& level);

class Furniture {
public:
    Furniture();

    /// Each replaces the table that stood there.
    void useStandardTable(bool withBaulkLine);
    void useLevelTable(const KV::Scripts::module::Game::LevelInfo& level);

    /// Shows the room and the sight marks that the settings ask for.
    void activateSelectedRoom(const TableSettings& settings) const;

    /// The pockets' centres.
    std::vector<engine::Vec3> holesTriggerPos;
    /// A ball sent at one of these drops. The first ones are the pockets' centres.
    std::vector<engine::Handle<engine::Node>> autoHolesTrigger;

private:
    void replaceTable(const std::string& model, int aimPoints);

    engine::Handle<engine::Node> tb;
    bool standardStands_ = false;
    std::vector<engine::Vec3> standardPockets_;
};

}  // namespace match
