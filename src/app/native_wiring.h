// Where the native services are joined to the desktop below them and to the game around them.
#pragma once

#include <string>

namespace app {

/// Attaches the desktop's phone on that channel, with the cross-promotion of that server, and fills the seams that lead
/// into and out of the SDK's managers.
void connectNativeServices(const std::string& channel, const std::string& promoService = "");

}  // namespace app
