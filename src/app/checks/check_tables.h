// What the tables must get right beyond their format: numbering, and the ids by which they name each other.
#pragma once

namespace app {

/// Loads the tables into the running engine and throws a ContentError, with file, line and column, at the first fault.
void checkTables();

}  // namespace app
