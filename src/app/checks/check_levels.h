// What the levels must get right beyond their format: that they fit their tables, the chapters and the result screen.
#pragma once

namespace app {

/// Throws a ContentError, with file and line, at the first fault. The tables must have been loaded.
void checkLevels();

}  // namespace app
