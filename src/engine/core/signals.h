// The signals whose handling the game relies on, which whoever launched it may have set otherwise. The game's process
// takes them over as it starts, so that a launcher's choices reach neither the game nor the programs that it runs.
#pragma once

namespace engine {

/// SIGCHLD at its default, since with it ignored the kernel reaps the game's programs unseen and their endings are
/// lost; SIGXFSZ ignored, so that a write past the machine's limit on a file's size fails as a full disk does, rather
/// than ending the game.
void takeOverSignals();

}  // namespace engine
