// The campaign's levels in the order of play, with what they pay: content/levels/Levels.xml.
//
//     <levels>
//         <level file="level01" reward="1|100" extra="1|50"/>     `extra` is paid for the extra condition
//     </levels>
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Bundle;
}

namespace KV::Scripts::module::Game {

/// Its numbers are copied from the level's own file, so the two cannot disagree.
struct Level {
    int ID = 0;
    /// The name of its LevelInfo.
    std::string levelID;
    int levelType = 0;
    /// The budget: shots or seconds.
    int step = 0;
    int time = 0;
    int aimingNumber = 0;
    int aimingInterval = 0;
    /// Reward texts (tables/rewards.h); the second may be empty.
    std::string normalOutput;
    std::string additionalOutput;
};

/// An asset of the bundle "level".
struct Levels {
    Levels(engine::Bundle& bundle, const std::string& name);
    static std::shared_ptr<const Levels> Load();

    /// Level n is at n - 1.
    std::vector<Level> LevelArr;
};

}  // namespace KV::Scripts::module::Game
