// The running game, described in JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

#include "playtest/driver.h"

namespace playtest {

/// The fields of the answer to `state`.
nlohmann::ordered_json describeState();
nlohmann::ordered_json describeWidgets();
nlohmann::ordered_json describePrefs();

/// The other way: a file's object of integers, floats and strings. Throws a FatalError that names file and key.
PrefValues readPrefs(const std::filesystem::path& file);

}  // namespace playtest
