// UI packages written by a test.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/device.h"
#include "engine/core/strings.h"
#include "engine/io/bundle.h"
#include "engine/io/files.h"

/// Puts a package without pictures where the running game looks for downloaded ones.
inline void downloadPackage(const std::string& name, const std::string& components) {
    using namespace engine;
    const std::string stem = Device::get().dataFolder / "Android" / toLower(name);
    writeFile(stem + "_des.bundle", Bundle::archive({{"package.xml", "<package>" + components + "</package>"}}));
    writeFile(stem + "_res.bundle", Bundle::archive({{"empty", ""}}));
}
