// The scene object that a level's balls are put under, and a designer's way to try one level.
//
//     <levelManager level="level07"/>     every level that is entered is then this one
#pragma once

#include <memory>
#include <string>

#include "engine/io/element.h"
#include "engine/scene/component.h"
#include "framework/levels/level_info.h"

namespace KV::Scripts::module::Game {

class LevelManager : public engine::Component {
public:
    LevelManager() = default;
    explicit LevelManager(const engine::Element& data);

    /// The forced level, or empty. A forced level has no tutorial, shows no rewards and stores no stars.
    std::string LevelName;
    int LevelID = 0;

    /// The forced level if there is one, else the one that the player chose.
    std::shared_ptr<const LevelInfo> LoadLevel() const;
};

}  // namespace KV::Scripts::module::Game
