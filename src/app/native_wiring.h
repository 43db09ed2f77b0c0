// Where the native services are joined to the desktop below them and to the game around them.
#pragma once

#include <string>

namespace app {

/// Attaches the desktop's phone on that channel, and fills the seams that lead into and out of the SDK's managers.
void connectNativeServices(const std::string& channel);

}  // namespace app
