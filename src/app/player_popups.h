// Gives the player's record the popups that it opens by itself.
#pragma once

namespace app {

void connectPlayerPopups();

}  // namespace app
