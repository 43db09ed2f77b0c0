// How the screens show ads.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace KV::Scripts::module::Game {

/// Runs `onWatched` once the video has been watched; otherwise the tip says that it was not. The answer can outlive the
/// screen that asked, so a reward goes into a lambda without an owner, with its values and a Handle to the screen.
void offerVideo(const std::string& placement, const engine::Action& onWatched);

/// The interstitial after a match, which new players are spared.
void showResultInterstitial(const std::string& placement);

}  // namespace KV::Scripts::module::Game
