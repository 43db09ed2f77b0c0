// Where the game's parts are joined.
#pragma once

namespace app {

/// Makes the game's own components known to scenes and templates.
void registerComponents();

}  // namespace app
